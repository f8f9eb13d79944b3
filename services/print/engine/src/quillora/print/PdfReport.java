package quillora.print;

import java.io.Closeable;
import java.io.IOException;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;

import org.apache.pdfbox.pdmodel.PDDocument;
import org.apache.pdfbox.pdmodel.PDPage;
import org.apache.pdfbox.pdmodel.PDPageContentStream;
import org.apache.pdfbox.pdmodel.common.PDRectangle;
import org.apache.pdfbox.pdmodel.font.PDFont;

/** A plain, paginated text report on Letter pages: headings, text and amount lines. */
final class PdfReport implements Closeable {
    private static final PDRectangle PAGE = PDRectangle.LETTER;
    private static final float MARGIN = 54f;
    private static final float HEADER_Y = PAGE.getHeight() - 36f;
    private static final float TEXT_SIZE = 10f;
    private static final float HEADING_SIZE = 14f;
    private static final float SMALL_SIZE = 8f;
    private static final float LEADING = 14f;
    private static final float CODE_X = MARGIN;
    private static final float LABEL_X = MARGIN + 50f;

    private final PDDocument doc = new PDDocument();
    private final PDFont regular;
    private final PDFont bold;
    private final String headerText;
    private final boolean headers;
    private final Map<PDFont, Map<Integer, Boolean>> printable = new HashMap<>();
    private PDPageContentStream stream;
    private int pageCount;
    private float y;

    PdfReport(ReportFonts fonts, String headerText, boolean headers) throws IOException {
        this.regular = fonts.loadRegular(doc);
        this.bold = fonts.loadBold(doc);
        this.headerText = headerText;
        this.headers = headers;
    }

    void newPage() throws IOException {
        closeStream();
        PDPage page = new PDPage(PAGE);
        doc.addPage(page);
        pageCount++;
        stream = new PDPageContentStream(doc, page);
        if (headers) {
            text(bold, SMALL_SIZE, MARGIN, HEADER_Y, headerText);
            rightAligned(regular, SMALL_SIZE, HEADER_Y, "Page " + pageCount);
        }
        y = PAGE.getHeight() - 72f;
    }

    void heading(String title) throws IOException {
        room(LEADING * 3);
        y -= LEADING / 2;
        text(bold, HEADING_SIZE, MARGIN, y, title);
        y -= LEADING * 1.5f;
    }

    void paragraph(String line) throws IOException {
        room(LEADING);
        text(regular, TEXT_SIZE, MARGIN, y, fit(regular, TEXT_SIZE, line, PAGE.getWidth() - 2 * MARGIN));
        y -= LEADING;
    }

    /** One form line: its line code, its name and its amount, right-aligned. */
    void amountLine(String lineCode, String label, String amount) throws IOException {
        room(LEADING);
        float amountWidth = width(regular, TEXT_SIZE, amount);
        float labelRoom = PAGE.getWidth() - MARGIN - amountWidth - 12f - LABEL_X;
        text(regular, TEXT_SIZE, CODE_X, y, lineCode);
        text(regular, TEXT_SIZE, LABEL_X, y, fit(regular, TEXT_SIZE, label, labelRoom));
        rightAligned(regular, TEXT_SIZE, y, amount);
        y -= LEADING;
    }

    void gap() {
        y -= LEADING / 2;
    }

    void save(Path target) throws IOException {
        if (pageCount == 0) {
            newPage();
        }
        closeStream();
        doc.save(target.toFile());
    }

    @Override
    public void close() throws IOException {
        try {
            closeStream();
        } finally {
            doc.close();
        }
    }

    private void room(float needed) throws IOException {
        if (stream == null || y - needed < MARGIN) {
            newPage();
        }
    }

    private void closeStream() throws IOException {
        if (stream != null) {
            PDPageContentStream s = stream;
            stream = null;
            s.close();
        }
    }

    private void text(PDFont font, float size, float x, float atY, String s) throws IOException {
        String shown = printableText(font, s);
        if (shown.isEmpty()) {
            return;
        }
        stream.beginText();
        stream.setFont(font, size);
        stream.newLineAtOffset(x, atY);
        stream.showText(shown);
        stream.endText();
    }

    private void rightAligned(PDFont font, float size, float atY, String s) throws IOException {
        text(font, size, PAGE.getWidth() - MARGIN - width(font, size, s), atY, s);
    }

    private float width(PDFont font, float size, String s) throws IOException {
        return font.getStringWidth(printableText(font, s)) / 1000f * size;
    }

    /** Cuts the text to the room with a trailing "..." when it is too wide. */
    private String fit(PDFont font, float size, String s, float room) throws IOException {
        String shown = printableText(font, s);
        if (width(font, size, shown) <= room) {
            return shown;
        }
        int end = shown.length();
        while (end > 0 && width(font, size, shown.substring(0, end) + "...") > room) {
            end--;
        }
        return shown.substring(0, end) + "...";
    }

    /** The text with line breaks as spaces and characters the font lacks as '?'. */
    private String printableText(PDFont font, String s) {
        if (s == null) {
            return "";
        }
        Map<Integer, Boolean> known = printable.computeIfAbsent(font, f -> new HashMap<>());
        StringBuilder out = new StringBuilder(s.length());
        s.codePoints().forEach(cp -> {
            if (Character.isISOControl(cp) || Character.isWhitespace(cp)) {
                out.append(' ');
                return;
            }
            boolean ok = known.computeIfAbsent(cp, c -> canEncode(font, c));
            out.appendCodePoint(ok ? cp : '?');
        });
        return out.toString();
    }

    private static boolean canEncode(PDFont font, int codePoint) {
        try {
            font.encode(new String(Character.toChars(codePoint)));
            return true;
        } catch (IOException | IllegalArgumentException e) {
            return false;
        }
    }
}
