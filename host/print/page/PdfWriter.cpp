/*
 * Draws laid-out pages with libharu and answers the finished PDF as a string. The document's two
 * fonts are loaded first and their widths handed to the Typesetter, so lines are broken with the
 * same metrics they are later shown in. Pagination then yields finished pages, which are drawn one
 * by one before the whole document is serialised. Pages measure from the top edge while PDF
 * measures from the bottom, so each vertical position is flipped on the way.
 */
#include "host/print/page/PdfWriter.h"

#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>

#include <hpdf.h>

#include "host/api/print/PrintException.h"
#include "host/print/page/Encodings.h"
#include "host/print/page/Page.h"
#include "host/print/page/Pagination.h"
#include "host/print/page/Typesetter.h"

namespace vesk::host::print {
namespace {

/// Far below the longest string that a PDF may hold.
constexpr std::size_t kMaxTitleLength = 1000;

void check(HPDF_STATUS status) {
    if (status != HPDF_OK) {
        throw print2::PrintException("Die PDF-Bibliothek meldet den Fehler " + std::to_string(status) + ".");
    }
}

HPDF_REAL toReal(double value) {
    return static_cast<HPDF_REAL>(value);
}

CharacterWidths getCharacterWidths(HPDF_Font font) {
    CharacterWidths widths{};
    // Codes below the blank keep the width 0 from the initialisation.
    for (std::size_t code = ' '; code < widths.size(); ++code) {
        const auto character = static_cast<HPDF_BYTE>(code);
        widths[code] = HPDF_Font_TextWidth(font, &character, 1).width;
    }
    return widths;
}

/// A libharu document in memory. It has no error handler, since an exception must not pass through the library's C
/// code: each result is checked instead.
class PdfFile {
public:
    // The members are built in order, so a check that throws further down in this constructor
    // still frees the document.
    PdfFile() : document_(HPDF_New(nullptr, nullptr), &HPDF_Free) {
        if (!document_) {
            throw std::bad_alloc();
        }
        check(HPDF_SetCompressionMode(document_.get(), HPDF_COMP_TEXT));
        regular_ = loadFont("Helvetica");
        bold_ = loadFont("Helvetica-Bold");
    }

    Typesetter createTypesetter() const { return {getCharacterWidths(regular_), getCharacterWidths(bold_)}; }

    void setTitle(std::string_view title) {
        // The cut comes after the encoding, so the limit counts encoded characters. An empty title
        // leaves the entry out altogether.
        const std::string encoded = toPdfDocEncoding(title).substr(0, kMaxTitleLength);
        if (!encoded.empty()) {
            check(HPDF_SetInfoAttr(document_.get(), HPDF_INFO_TITLE, encoded.c_str()));
        }
    }

    void addPage(const Page& content) {
        HPDF_Page page = checked(HPDF_AddPage(document_.get()));
        check(HPDF_Page_SetWidth(page, toReal(kPageWidth)));
        check(HPDF_Page_SetHeight(page, toReal(kPageHeight)));
        // Later drawing covers earlier drawing, so the order is backgrounds, borders, texts. The
        // areas must also be done before the text begins, since no path may be drawn inside a PDF
        // text object.
        fill(page, content.backgrounds);
        fill(page, content.lines);
        check(HPDF_Page_BeginText(page));
        for (const PlacedText& text : content.texts) {
            show(page, text);
        }
        check(HPDF_Page_EndText(page));
    }

    std::string getBytes() {
        check(HPDF_SaveToStream(document_.get()));
        // The size is known only once the document is saved to the stream. It also goes into the
        // read call by pointer, as the room in the buffer.
        HPDF_UINT32 size = HPDF_GetStreamSize(document_.get());
        std::string bytes(size, '\0');
        check(HPDF_ReadFromStream(document_.get(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size));
        return bytes;
    }

private:
    /// Pages and fonts are both dictionaries, which the document owns.
    HPDF_Dict checked(HPDF_Dict object) const {
        // A failed call answers a null handle without a status, so the reason is fetched from the
        // document.
        check(object != nullptr ? HPDF_OK : HPDF_GetError(document_.get()));
        return object;
    }

    HPDF_Font loadFont(const char* name) const {
        return checked(HPDF_GetFont(document_.get(), name, "WinAnsiEncoding"));
    }

    static void setShade(HPDF_Page page, float shade) {
        // A shade counts darkness, while PDF gray counts brightness: shade 0.45 becomes gray 0.55.
        // A value that is already set is not written again, which keeps the page content small.
        if (HPDF_Page_GetGrayFill(page) != 1 - shade) {
            check(HPDF_Page_SetGrayFill(page, 1 - shade));
        }
    }

    static void fill(HPDF_Page page, std::span<const Rectangle> areas) {
        for (const Rectangle& area : areas) {
            setShade(page, area.shade);
            // PDF wants the lower left corner. On a page 800 high, an area with top 100 and height
            // 50 starts at 650.
            check(HPDF_Page_Rectangle(page, toReal(area.left), toReal(kPageHeight - area.top - area.height),
                                      toReal(area.width), toReal(area.height)));
            check(HPDF_Page_Fill(page));
        }
    }

    void show(HPDF_Page page, const PlacedText& text) const {
        // Upright text gets the matrix 1, 0, 0, 1. Upward text gets 0, 1, -1, 0, a quarter turn
        // counterclockwise around its starting point.
        const HPDF_REAL sine = text.upwards ? 1 : 0;
        const HPDF_REAL cosine = 1 - sine;
        setShade(page, text.style.shade);
        check(HPDF_Page_SetFontAndSize(page, text.style.bold ? bold_ : regular_, text.style.size));
        check(HPDF_Page_SetTextMatrix(page, cosine, sine, -sine, cosine, toReal(text.x), toReal(kPageHeight - text.y)));
        check(HPDF_Page_ShowText(page, text.text.c_str()));
    }

    std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> document_;
    HPDF_Font regular_ = nullptr;
    HPDF_Font bold_ = nullptr;
};

}  // namespace

std::string writePdf(const Document& document) {
    PdfFile file;
    Typesetter typesetter = file.createTypesetter();
    file.setTitle(document.title);
    // All pages are laid out before the first is drawn, so a layout error surfaces before any page
    // is added.
    for (const Page& page : paginate(document, typesetter)) {
        file.addPage(page);
    }
    return file.getBytes();
}

}  // namespace vesk::host::print
