package quillora.print;

import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

import javax.xml.XMLConstants;
import javax.xml.parsers.DocumentBuilder;
import javax.xml.parsers.DocumentBuilderFactory;
import javax.xml.parsers.ParserConfigurationException;

import org.w3c.dom.Document;
import org.w3c.dom.Element;
import org.w3c.dom.Node;
import org.xml.sax.SAXException;
import org.xml.sax.helpers.DefaultHandler;

/**
 * The data of one print job as the program writes it:
 * {@code <return file spouse taxpayer sin><item id><form kind type title><section title>
 * <line no caption sin>value</line>...</section>...</form></item>...</return>}.
 * Captions and values come as the form's pages show them.
 */
final class ReturnData {
    static final class Line {
        final String number;
        final String caption;
        final String value;
        /** A social insurance number, masked unless the full number is asked for. */
        final boolean sin;

        Line(String number, String caption, String value, boolean sin) {
            this.number = number;
            this.caption = caption;
            this.value = value;
            this.sin = sin;
        }
    }

    static final class Section {
        final String title;
        final List<Line> lines;

        Section(String title, List<Line> lines) {
            this.title = title;
            this.lines = Collections.unmodifiableList(lines);
        }
    }

    static final class Form {
        final int id;
        final int kind;
        final int type;
        final String title;
        final List<Section> sections;

        Form(int id, int kind, int type, String title, List<Section> sections) {
            this.id = id;
            this.kind = kind;
            this.type = type;
            this.title = title;
            this.sections = Collections.unmodifiableList(sections);
        }
    }

    /** The data could not be parsed as a print job. */
    static final class MalformedException extends Exception {
        private static final long serialVersionUID = 1L;

        MalformedException(String message, Throwable cause) {
            super(message, cause);
        }
    }

    final String returnFile;
    final boolean spouse;
    /** The taxpayer's name and social insurance number; empty when the job names none. */
    final String taxpayer;
    final String sin;
    final List<Form> forms;
    /** Items left out because they could not be read (no form, bad numbers). */
    final int skipped;

    private ReturnData(Element root, List<Form> forms, int skipped) {
        this.returnFile = root.getAttribute("file");
        this.spouse = "1".equals(root.getAttribute("spouse"));
        this.taxpayer = root.getAttribute("taxpayer").trim();
        this.sin = root.getAttribute("sin").trim();
        this.forms = Collections.unmodifiableList(forms);
        this.skipped = skipped;
    }

    static ReturnData read(Path path) throws IOException, MalformedException {
        Document doc;
        try (InputStream in = Files.newInputStream(path)) {
            doc = newBuilder().parse(in);
        } catch (SAXException | ParserConfigurationException e) {
            throw new MalformedException("not a print job: " + e.getMessage(), e);
        }
        Element root = doc.getDocumentElement();
        if (root == null || !"return".equals(root.getTagName())) {
            throw new MalformedException("not a print job: root element is not <return>", null);
        }
        List<Form> forms = new ArrayList<>();
        int skipped = 0;
        for (Element item : children(root, "item")) {
            Form form = readItem(item);
            if (form == null) {
                skipped++;
            } else {
                forms.add(form);
            }
        }
        return new ReturnData(root, forms, skipped);
    }

    private static Form readItem(Element item) {
        List<Element> formElements = children(item, "form");
        if (formElements.size() != 1) {
            return null;
        }
        Element form = formElements.get(0);
        try {
            int id = Integer.parseInt(item.getAttribute("id").trim());
            int kind = Integer.parseInt(form.getAttribute("kind").trim());
            int type = Integer.parseInt(form.getAttribute("type").trim());
            List<Section> sections = new ArrayList<>();
            for (Element section : children(form, "section")) {
                List<Line> lines = new ArrayList<>();
                for (Element line : children(section, "line")) {
                    lines.add(new Line(line.getAttribute("no").trim(), line.getAttribute("caption").trim(),
                            line.getTextContent().trim(), "1".equals(line.getAttribute("sin"))));
                }
                sections.add(new Section(section.getAttribute("title").trim(), lines));
            }
            return new Form(id, kind, type, form.getAttribute("title"), sections);
        } catch (NumberFormatException e) {
            return null;
        }
    }

    /** A parser that reads no external entities or document types. */
    private static DocumentBuilder newBuilder() throws ParserConfigurationException {
        DocumentBuilderFactory factory = DocumentBuilderFactory.newInstance();
        factory.setFeature(XMLConstants.FEATURE_SECURE_PROCESSING, true);
        factory.setFeature("http://apache.org/xml/features/disallow-doctype-decl", true);
        factory.setXIncludeAware(false);
        factory.setExpandEntityReferences(false);
        factory.setNamespaceAware(false);
        DocumentBuilder builder = factory.newDocumentBuilder();
        // Errors surface as exceptions only, never as text on the console.
        builder.setErrorHandler(new DefaultHandler());
        return builder;
    }

    private static List<Element> children(Element parent, String tag) {
        List<Element> out = new ArrayList<>();
        for (Node n = parent.getFirstChild(); n != null; n = n.getNextSibling()) {
            if (n.getNodeType() == Node.ELEMENT_NODE && tag.equals(n.getNodeName())) {
                out.add((Element) n);
            }
        }
        return out;
    }
}
