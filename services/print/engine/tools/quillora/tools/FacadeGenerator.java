package quillora.tools;

import java.io.IOException;
import java.lang.reflect.Method;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

import org.objectweb.asm.ClassWriter;
import org.objectweb.asm.MethodVisitor;
import org.objectweb.asm.Opcodes;
import org.objectweb.asm.Type;

/**
 * Build step: writes the engine's entry class a/b/g6, whose method names the
 * program calls through JNI. Several of them are Java keywords, so the class
 * is generated as bytecode; each method only forwards to PrintEngine.
 *
 * Usage: FacadeGenerator <classes folder> <engine class> [jvm name + descriptor to leave out ...]
 * The engine class must be on the class path; left-out methods need not exist in it.
 */
public final class FacadeGenerator {
    private static final String FACADE = "a/b/g6";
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
        if (args.length < 2) {
            System.err.println("usage: FacadeGenerator <classes folder> <engine class> [name+descriptor to leave out ...]");
            System.exit(2);
        }
        String engine = args[1].replace('.', '/');
        List<String[]> methods = new ArrayList<>();
        List<String> leftOut = Arrays.asList(args).subList(2, args.length);
        for (String[] m : METHODS) {
            if (!leftOut.contains(m[0] + m[1])) {
                methods.add(m);
            }
        }
        verifyTargets(engine, methods);
        Path out = Paths.get(args[0]).resolve(FACADE + ".class");
        Files.createDirectories(out.getParent());
        Files.write(out, generate(engine, methods));
    }

    /** Fails the build when a forwarded method is missing or has another signature. */
    private static void verifyTargets(String engineClass, List<String[]> methods) throws ClassNotFoundException {
        Class<?> engine = Class.forName(engineClass.replace('/', '.'));
        for (String[] m : methods) {
            boolean found = false;
            for (Method candidate : engine.getMethods()) {
                if (candidate.getName().equals(m[2]) && Type.getMethodDescriptor(candidate).equals(m[1])) {
                    found = true;
                    break;
                }
            }
            if (!found) {
                throw new IllegalStateException(engineClass + " lacks public " + m[2] + m[1]);
            }
        }
    }

    static byte[] generate(String engine, List<String[]> methods) {
        ClassWriter cw = new ClassWriter(ClassWriter.COMPUTE_MAXS);
        cw.visit(Opcodes.V11, Opcodes.ACC_PUBLIC | Opcodes.ACC_FINAL | Opcodes.ACC_SUPER, FACADE, null,
                 "java/lang/Object", null);
        cw.visitField(Opcodes.ACC_PRIVATE | Opcodes.ACC_FINAL, ENGINE_FIELD, "L" + engine + ";", null, null)
          .visitEnd();

        MethodVisitor init = cw.visitMethod(Opcodes.ACC_PUBLIC, "<init>", "()V", null, null);
        init.visitCode();
        init.visitVarInsn(Opcodes.ALOAD, 0);
        init.visitMethodInsn(Opcodes.INVOKESPECIAL, "java/lang/Object", "<init>", "()V", false);
        init.visitVarInsn(Opcodes.ALOAD, 0);
        init.visitTypeInsn(Opcodes.NEW, engine);
        init.visitInsn(Opcodes.DUP);
        init.visitMethodInsn(Opcodes.INVOKESPECIAL, engine, "<init>", "()V", false);
        init.visitFieldInsn(Opcodes.PUTFIELD, FACADE, ENGINE_FIELD, "L" + engine + ";");
        init.visitInsn(Opcodes.RETURN);
        init.visitMaxs(0, 0);
        init.visitEnd();

        for (String[] m : methods) {
            MethodVisitor mv = cw.visitMethod(Opcodes.ACC_PUBLIC, m[0], m[1], null, null);
            mv.visitCode();
            mv.visitVarInsn(Opcodes.ALOAD, 0);
            mv.visitFieldInsn(Opcodes.GETFIELD, FACADE, ENGINE_FIELD, "L" + engine + ";");
            int slot = 1;
            for (Type arg : Type.getArgumentTypes(m[1])) {
                mv.visitVarInsn(arg.getOpcode(Opcodes.ILOAD), slot);
                slot += arg.getSize();
            }
            mv.visitMethodInsn(Opcodes.INVOKEVIRTUAL, engine, m[2], m[1], false);
            mv.visitInsn(Type.getReturnType(m[1]).getOpcode(Opcodes.IRETURN));
            mv.visitMaxs(0, 0);
            mv.visitEnd();
        }
        cw.visitEnd();
        return cw.toByteArray();
    }
}
