package quillora.print;

import java.io.Closeable;
import java.io.IOException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

import org.apache.pdfbox.pdmodel.PDDocument;
import org.apache.pdfbox.pdmodel.PDPage;
import org.apache.pdfbox.pdmodel.PDPageContentStream;
import org.apache.pdfbox.pdmodel.common.PDRectangle;
import org.apache.pdfbox.pdmodel.font.PDFont;

/**
 * Letter pages laid out like a paper form: a title band per form, its lines in
 * order with dotted captions, line numbers and amounts right-aligned in boxes,
 * and a running header with the page number. Letters and receipts use plain
 * headings and paragraphs.
 */
final class PdfReport implements Closeable {
    private static final PDRectangle PAGE = PDRectangle.LETTER;
    private static final float MARGIN = 54f;
    private static final float RIGHT = PAGE.getWidth() - MARGIN;
    private static final float HEADER_Y = PAGE.getHeight() - 36f;
    private static final float TOP_Y = PAGE.getHeight() - 66f;
    private static final float TEXT_SIZE = 10f;
    private static final float LINE_SIZE = 9f;
    private static final float NUMBER_SIZE = 8.5f;
    private static final float HEADING_SIZE = 14f;
    private static final float TITLE_SIZE = 12.5f;
    private static final float SMALL_SIZE = 8f;
    private static final float LEADING = 14f;
    private static final float ROW = 16f;
    private static final float BAND_HEIGHT = 36f;
    private static final float MIN_TITLE_SIZE = 9f;
    /** The amount column: boxes of this width at the right margin. */
    private static final float AMOUNT_WIDTH = 112f;
    private static final float NUMBER_WIDTH = 36f;
    private static final float GUTTER = 6f;
    private static final int MAX_CAPTION_LINES = 3;
    /** A value's lines in its box: the most a page holds with room to spare. */
    private static final int MAX_VALUE_LINES = 40;

    private final PDDocument doc = new PDDocument();
    private final PDFont regular;
    private final PDFont bold;
    private final String headerText;
    private final boolean headers;
    private final Map<PDFont, Map<Integer, Boolean>> printable = new HashMap<>();
    private final List<PDPage> pages = new ArrayList<>();
    /** Documents whose pages were taken in: their resources are read when the report is saved. */
    private final List<PDDocument> taken = new ArrayList<>();
    private PDPageContentStream stream;
    private float y;
    /** The band of the form being laid out, repeated on the pages it runs onto. */
    private String formTitle;
    private String formOwner;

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
        pages.add(page);
        stream = new PDPageContentStream(doc, page);
        y = TOP_Y;
    }

    /** Takes in every page of a PDF of its own (a letter the preparer registered). */
    void appendPdf(Path file) throws IOException {
        PDDocument source = PDDocument.load(file.toFile());
        taken.add(source);
        if (source.getNumberOfPages() == 0) {
            throw new IOException("the document has no page");
        }
        closeStream();
        for (PDPage page : source.getPages()) {
            pages.add(doc.importPage(page));
        }
        formTitle = null;
    }

    // ---- forms ----

    /** Starts a form: its title band, with whose return it is at the right. */
    void formBand(String title, String owner) throws IOException {
        formTitle = title;
        formOwner = owner;
        room(BAND_HEIGHT + ROW * 3);
        band(title);
    }

    /** A page of the form: its title over a rule, when it has lines to show. */
    void section(String title) throws IOException {
        room(ROW * 3);
        y -= 4f;
        text(bold, TEXT_SIZE, MARGIN, y, title);
        y -= 4f;
        rule(MARGIN, RIGHT, y, 0.5f);
        y -= ROW;
    }

    /**
     * One line of a form: caption and dots, line number, value in its box. A
     * value too wide for half the page (an address, an answer, a description)
     * goes on in its box on the lines below, whole; the caption's last line
     * and the number stand by the box's last line.
     */
    void formLine(String number, String caption, String value) throws IOException {
        float valueWidth = Math.max(AMOUNT_WIDTH, width(regular, LINE_SIZE, value) + 2 * GUTTER);
        valueWidth = Math.min(valueWidth, (RIGHT - MARGIN) / 2f);
        float boxLeft = RIGHT - valueWidth;
        float numberRight = boxLeft - GUTTER;
        float captionRight = numberRight - (number.isEmpty() ? 0f : NUMBER_WIDTH);
        List<String> captionLines = wrap(regular, LINE_SIZE, caption, captionRight - MARGIN - GUTTER);
        float valueRoom = valueWidth - 2 * GUTTER;
        List<String> valueLines = width(regular, LINE_SIZE, value) <= valueRoom
            ? List.of(printableText(regular, value))
            : wrapWhole(regular, LINE_SIZE, value, valueRoom);
        int lines = Math.max(captionLines.size(), valueLines.size());
        room(ROW * lines);
        float top = y;
        float step = LEADING - 2f;
        float bottom = top - step * (lines - 1);
        // Both stand on the last line: the caption's first lines and the value's above it.
        for (int i = 0; i + 1 < captionLines.size(); i++) {
            text(regular, LINE_SIZE, MARGIN, bottom + step * (captionLines.size() - 1 - i), captionLines.get(i));
        }
        String last = captionLines.isEmpty() ? "" : captionLines.get(captionLines.size() - 1);
        text(regular, LINE_SIZE, MARGIN, bottom, last);
        dots(MARGIN + width(regular, LINE_SIZE, last) + 3f, captionRight - 3f, bottom);
        if (!number.isEmpty()) {
            rightText(bold, NUMBER_SIZE, numberRight, bottom, number);
        }
        float valueTop = bottom + step * (valueLines.size() - 1);
        box(boxLeft, RIGHT, bottom, valueTop);
        if (valueLines.size() == 1) {
            rightText(regular, LINE_SIZE, RIGHT - GUTTER, bottom, valueLines.get(0));
        } else {
            for (int i = 0; i < valueLines.size(); i++) {
                text(regular, LINE_SIZE, boxLeft + GUTTER, valueTop - step * i, valueLines.get(i));
            }
        }
        y = bottom - ROW;
    }

    /** Ends a form, so that a page break does not repeat its band. */
    void endForm() {
        formTitle = null;
        formOwner = null;
    }

    // ---- letters and receipts ----

    void heading(String title) throws IOException {
        room(LEADING * 3);
        y -= LEADING / 2;
        text(bold, HEADING_SIZE, MARGIN, y, title);
        y -= LEADING * 1.5f;
    }

    void paragraph(String line) throws IOException {
        room(LEADING);
        text(regular, TEXT_SIZE, MARGIN, y, fit(regular, TEXT_SIZE, line, RIGHT - MARGIN));
        y -= LEADING;
    }

    void gap() {
        y -= LEADING;
    }

    /** Writes the running headers (they need the page count), then the file. */
    void save(Path target) throws IOException {
        if (pages.isEmpty()) {
            newPage();
        }
        closeStream();
        if (headers) {
            for (int i = 0; i < pages.size(); i++) {
                try (PDPageContentStream s = new PDPageContentStream(doc, pages.get(i),
                        PDPageContentStream.AppendMode.APPEND, true, true)) {
                    stream = s;
                    text(bold, SMALL_SIZE, MARGIN, HEADER_Y, headerText);
                    rightText(regular, SMALL_SIZE, RIGHT, HEADER_Y, "Page " + (i + 1) + " of " + pages.size());
                    rule(MARGIN, RIGHT, HEADER_Y - 5f, 0.4f);
                } finally {
                    stream = null;
                }
            }
        }
        doc.save(target.toFile());
    }

    @Override
    public void close() throws IOException {
        try {
            closeStream();
        } finally {
            doc.close();
            for (PDDocument source : taken) {
                source.close();
            }
        }
    }

    // ---- drawing ----

    /** The grey band: whose return it is in small type at the top right, the title under it. */
    private void band(String title) throws IOException {
        float top = y + TITLE_SIZE;
        stream.setNonStrokingColor(0.88f);
        stream.addRect(MARGIN, top - BAND_HEIGHT, RIGHT - MARGIN, BAND_HEIGHT);
        stream.fill();
        stream.setNonStrokingColor(0f);
        stream.setLineWidth(1f);
        stream.addRect(MARGIN, top - BAND_HEIGHT, RIGHT - MARGIN, BAND_HEIGHT);
        stream.stroke();
        rightText(regular, SMALL_SIZE, RIGHT - 8f, top - 11f, formOwner == null ? "" : formOwner);
        // A long title is set smaller before it is cut.
        float room = RIGHT - MARGIN - 16f;
        float size = TITLE_SIZE;
        while (size > MIN_TITLE_SIZE && width(bold, size, title) > room) {
            size -= 0.5f;
        }
        text(bold, size, MARGIN + 8f, top - BAND_HEIGHT + 8f, fit(bold, size, title, room));
        y = top - BAND_HEIGHT - ROW;
    }

    private void room(float needed) throws IOException {
        if (stream == null || y - needed < MARGIN) {
            newPage();
            if (formTitle != null) {
                band(formTitle + " (continued)");
            }
        }
    }

    private void closeStream() throws IOException {
        if (stream != null) {
            PDPageContentStream s = stream;
            stream = null;
            s.close();
        }
    }

    private void rule(float from, float to, float atY, float lineWidth) throws IOException {
        stream.setLineWidth(lineWidth);
        stream.moveTo(from, atY);
        stream.lineTo(to, atY);
        stream.stroke();
    }

    /** The dotted leader from a caption to its line number. */
    private void dots(float from, float to, float atY) throws IOException {
        if (to - from < 6f) {
            return;
        }
        stream.setLineWidth(0.6f);
        stream.setLineDashPattern(new float[] {0.6f, 2.4f}, 0f);
        stream.moveTo(from, atY);
        stream.lineTo(to, atY);
        stream.stroke();
        stream.setLineDashPattern(new float[] {}, 0f);
    }

    /** A value's box around its lines, from the baseline of its first to that of its last. */
    private void box(float left, float right, float baseline, float firstBaseline) throws IOException {
        stream.setStrokingColor(0.55f);
        stream.setLineWidth(0.5f);
        stream.addRect(left, baseline - 4f, right - left, firstBaseline - baseline + ROW - 3f);
        stream.stroke();
        stream.setStrokingColor(0f);
    }

    private void text(PDFont font, float size, float x, float atY, String s) throws IOException {
        String shown = printableText(font, s);
        if (shown.trim().isEmpty()) {
            return;
        }
        stream.beginText();
        stream.setFont(font, size);
        stream.newLineAtOffset(x, atY);
        stream.showText(shown);
        stream.endText();
    }

    private void rightText(PDFont font, float size, float right, float atY, String s) throws IOException {
        text(font, size, right - width(font, size, s), atY, s);
    }

    private float width(PDFont font, float size, String s) throws IOException {
        return font.getStringWidth(printableText(font, s)) / 1000f * size;
    }

    /** The text's words in lines that fit the room (a word wider than the room on a line of its own). */
    private List<String> wordLines(PDFont font, float size, String s, float room) throws IOException {
        List<String> lines = new ArrayList<>();
        StringBuilder current = new StringBuilder();
        for (String word : printableText(font, s).trim().split(" +")) {
            String tried = current.length() == 0 ? word : current + " " + word;
            if (current.length() > 0 && width(font, size, tried) > room) {
                lines.add(current.toString());
                current = new StringBuilder(word);
            } else {
                current = new StringBuilder(tried);
            }
        }
        lines.add(current.toString());
        return lines;
    }

    /** The caption in lines that fit the room; the last one cut with "..." when too many. */
    private List<String> wrap(PDFont font, float size, String s, float room) throws IOException {
        List<String> lines = wordLines(font, size, s, room);
        if (lines.size() > MAX_CAPTION_LINES) {
            List<String> kept = new ArrayList<>(lines.subList(0, MAX_CAPTION_LINES));
            String rest = String.join(" ", lines.subList(MAX_CAPTION_LINES - 1, lines.size()));
            kept.set(MAX_CAPTION_LINES - 1, fit(font, size, rest, room));
            lines = kept;
        }
        for (int i = 0; i < lines.size(); i++) {
            lines.set(i, fit(font, size, lines.get(i), room));
        }
        return lines;
    }

    /**
     * The text in lines that fit the room, all of it up to the most a box
     * holds; a word wider than the room goes on on the next line.
     */
    private List<String> wrapWhole(PDFont font, float size, String s, float room) throws IOException {
        List<String> out = new ArrayList<>();
        for (String line : wordLines(font, size, s, room)) {
            // A word too long for the room goes on in pieces.
            String rest = line;
            while (width(font, size, rest) > room && rest.length() > 1) {
                int end = rest.length() - 1;
                while (end > 1 && width(font, size, rest.substring(0, end)) > room) {
                    end--;
                }
                out.add(rest.substring(0, end));
                rest = rest.substring(end);
            }
            out.add(rest);
        }
        if (out.size() > MAX_VALUE_LINES) {
            String rest = String.join(" ", out.subList(MAX_VALUE_LINES - 1, out.size()));
            out = new ArrayList<>(out.subList(0, MAX_VALUE_LINES));
            out.set(MAX_VALUE_LINES - 1, fit(font, size, rest, room));
        }
        return out;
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
