package quillora.print;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;

import org.apache.pdfbox.pdmodel.PDDocument;
import org.apache.pdfbox.pdmodel.font.PDFont;
import org.apache.pdfbox.pdmodel.font.PDType0Font;
import org.apache.pdfbox.pdmodel.font.PDType1Font;

/**
 * The two faces of a report. A TrueType face is embedded (any character it has
 * prints); the PDF standard Helvetica is the last resort.
 */
final class ReportFonts {
    private static final String[] REGULAR = {"fonts/QuilloraSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    private static final String[] BOLD = {"fonts/QuilloraSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

    private final Path regular;
    private final Path bold;

    private ReportFonts(Path regular, Path bold) {
        this.regular = regular;
        this.bold = bold;
    }

    /** Looks in the template folder first, then for the system's sans face. */
    static ReportFonts locate(String templateFolder) {
        return new ReportFonts(find(templateFolder, REGULAR), find(templateFolder, BOLD));
    }

    PDFont loadRegular(PDDocument doc) throws IOException {
        return regular != null ? PDType0Font.load(doc, regular.toFile()) : PDType1Font.HELVETICA;
    }

    PDFont loadBold(PDDocument doc) throws IOException {
        if (bold != null) {
            return PDType0Font.load(doc, bold.toFile());
        }
        return regular != null ? PDType0Font.load(doc, regular.toFile()) : PDType1Font.HELVETICA_BOLD;
    }

    private static Path find(String templateFolder, String[] candidates) {
        for (String c : candidates) {
            Path p;
            try {
                p = Paths.get(c);
                if (!p.isAbsolute()) {
                    if (templateFolder == null || templateFolder.isEmpty()) {
                        continue;
                    }
                    p = Paths.get(templateFolder).resolve(c);
                }
            } catch (RuntimeException e) {
                continue;
            }
            if (Files.isRegularFile(p)) {
                return p;
            }
        }
        return null;
    }
}
