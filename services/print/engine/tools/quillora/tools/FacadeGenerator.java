package quillora.tools;

import java.io.IOException;
import java.lang.reflect.Method;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;

import org.objectweb.asm.ClassWriter;
import org.objectweb.asm.MethodVisitor;
import org.objectweb.asm.Opcodes;
import org.objectweb.asm.Type;

/**
 * Build step: writes the engine's entry class a/b/g6, whose method names the
 * program calls through JNI. Several of them are Java keywords, so the class
 * is generated as bytecode; each method only forwards to PrintEngine.
 *
 * Usage: FacadeGenerator <classes folder>  (PrintEngine must be on the class path)
 */
public final class FacadeGenerator {
    private static final String FACADE = "a/b/g6";
    private static final String ENGINE = "quillora/print/PrintEngine";
    private static final String ENGINE_FIELD = "engine";

    /** JVM name, descriptor, PrintEngine method it forwards to. */
    private static final String[][] METHODS = {
        {"if", "(Ljava/lang/String;)V", "setTemplateFolder"},
        {"a", "(Ljava/lang/String;)V", "setDescriptionFolder"},
        {"a", "([B)V", "setOutputFolder"},
        {"a", "()Ljava/lang/String;", "writtenPdfPath"},
        {"if", "(I)V", "setFlags"},
        {"if", "()V", "beginJob"},
        {"int", "()V", "loadFonts"},
        {"new", "()V", "omitPageHeaders"},
        {"for", "()V", "prepareLayout"},
        {"a", "(I)V", "setMode"},
        {"if", "([B)I", "readData"},
        {"a", "(III)I", "writePdf"},
    };

    private FacadeGenerator() {
    }

    public static void main(String[] args) throws IOException, ClassNotFoundException {
        if (args.length != 1) {
            System.err.println("usage: FacadeGenerator <classes folder>");
            System.exit(2);
        }
        verifyTargets();
        Path out = Paths.get(args[0]).resolve(FACADE + ".class");
        Files.createDirectories(out.getParent());
        Files.write(out, generate());
    }

    /** Fails the build when a forwarded method is missing or has another signature. */
    private static void verifyTargets() throws ClassNotFoundException {
        Class<?> engine = Class.forName(ENGINE.replace('/', '.'));
        for (String[] m : METHODS) {
            boolean found = false;
            for (Method candidate : engine.getMethods()) {
                if (candidate.getName().equals(m[2]) && Type.getMethodDescriptor(candidate).equals(m[1])) {
                    found = true;
                    break;
                }
            }
            if (!found) {
                throw new IllegalStateException("PrintEngine lacks public " + m[2] + m[1]);
            }
        }
    }

    static byte[] generate() {
        ClassWriter cw = new ClassWriter(ClassWriter.COMPUTE_MAXS);
        cw.visit(Opcodes.V11, Opcodes.ACC_PUBLIC | Opcodes.ACC_FINAL | Opcodes.ACC_SUPER, FACADE, null,
                 "java/lang/Object", null);
        cw.visitField(Opcodes.ACC_PRIVATE | Opcodes.ACC_FINAL, ENGINE_FIELD, "L" + ENGINE + ";", null, null)
          .visitEnd();

        MethodVisitor init = cw.visitMethod(Opcodes.ACC_PUBLIC, "<init>", "()V", null, null);
        init.visitCode();
        init.visitVarInsn(Opcodes.ALOAD, 0);
        init.visitMethodInsn(Opcodes.INVOKESPECIAL, "java/lang/Object", "<init>", "()V", false);
        init.visitVarInsn(Opcodes.ALOAD, 0);
        init.visitTypeInsn(Opcodes.NEW, ENGINE);
        init.visitInsn(Opcodes.DUP);
        init.visitMethodInsn(Opcodes.INVOKESPECIAL, ENGINE, "<init>", "()V", false);
        init.visitFieldInsn(Opcodes.PUTFIELD, FACADE, ENGINE_FIELD, "L" + ENGINE + ";");
        init.visitInsn(Opcodes.RETURN);
        init.visitMaxs(0, 0);
        init.visitEnd();

        for (String[] m : METHODS) {
            MethodVisitor mv = cw.visitMethod(Opcodes.ACC_PUBLIC, m[0], m[1], null, null);
            mv.visitCode();
            mv.visitVarInsn(Opcodes.ALOAD, 0);
            mv.visitFieldInsn(Opcodes.GETFIELD, FACADE, ENGINE_FIELD, "L" + ENGINE + ";");
            int slot = 1;
            for (Type arg : Type.getArgumentTypes(m[1])) {
                mv.visitVarInsn(arg.getOpcode(Opcodes.ILOAD), slot);
                slot += arg.getSize();
            }
            mv.visitMethodInsn(Opcodes.INVOKEVIRTUAL, ENGINE, m[2], m[1], false);
            mv.visitInsn(Type.getReturnType(m[1]).getOpcode(Opcodes.IRETURN));
            mv.visitMaxs(0, 0);
            mv.visitEnd();
        }
        cw.visitEnd();
        return cw.toByteArray();
    }
}
