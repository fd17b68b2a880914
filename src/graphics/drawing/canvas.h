// What the draw panel and the printer share: the pen, the brush, the font, and the flow of text.
#pragma once

#include "frame/command.h"
#include "frame/property.h"
#include "graphics/drawing/brushes.h"
#include "graphics/drawing/mapping.h"

namespace corl {

inline constexpr int kDrawPanelType = 7, kPrinterType = 32;

struct CanvasProperties : CUnitProperties {
    static constexpr int kNoPen = 0, kSolidPen = 1, kLastPen = 6, kWidestPen = 32767;

    // The run of numbers that both blocks hold.
    void SerializeTools(Archive& archive);

    int unit = kPixels, penType = kSolidPen, drawMode = R2_COPYPEN - 1, penWidth = 0, brushType = kSolidBrush;
    COLORREF penColour = 0, brushColour = 0xFFFFFF, textColour = 0, textBackColour = kDefaultColour;
    Bytes font;
};

// A context that is ready to be drawn on, and where the program's coordinates start on it.
struct DrawTarget {
    operator HDC() const { return dc; }

    POINT At(int x, int y) const {
        return {static_cast<LONG>(0u + origin.x + x), static_cast<LONG>(0u + origin.y + y)};
    }
    // With its sides in order.
    RECT Between(int x1, int y1, int x2, int y2) const;

    HDC dc;
    POINT origin{};
};

// What a context is prepared for. Points need no pen, brush or font.
enum class Purpose { Points, Shapes, Text };

enum class TextFlow {
    Lines,           // each text ends its line
    ScrollingLines,  // and the surface moves up when the bottom is reached
    Running,         // each text follows the one before
    Placed,          // and the write position stays as it is
};

using Coordinate = std::optional<int>;

// Coordinates are in the drawing unit. Drawing on a printer runs event handlers, which may end the job or the unit.
class Canvas : public Unit {
public:
    CanvasProperties& Properties() override = 0;

    void RebuildPen();
    void RebuildBrush();
    void RebuildFont();

    // Calls the drawing once for each surface that must show it.
    template <class Drawing>
    void Draw(Purpose purpose, Drawing drawing) {
        DrawOnSurfaces(purpose, std::ref(drawing));
    }

    // The pixels of a target outside which drawing is wasted, if there is such a limit.
    virtual std::optional<RECT> VisibleArea(HDC) const { return std::nullopt; }

    void Write(TextFlow flow, const std::vector<std::string>& texts, Coordinate x = {}, Coordinate y = {});
    void SetWritePosition(Coordinate x, Coordinate y);
    SIZE TextExtent(std::string_view text);
    // Without a device the size stays in pixels.
    SIZE InDrawingUnit(SIZE pixels);

protected:
    using TargetWork = std::function<void(const DrawTarget&)>;

    virtual void DrawOnSurfaces(Purpose purpose, const TargetWork& drawing) = 0;
    // Hands over a context to measure with, if there is a device.
    virtual void WithDevice(const std::function<void(HDC)>& work) = 0;

    virtual int PenWidth() { return Properties().penWidth; }
    // The height on the device, in the drawing unit, of a font that has this height on the screen.
    virtual int FontHeight(int screenHeight) = 0;
    // What a pattern has in its gaps while there is no text background.
    virtual COLORREF PaperColour() = 0;

    // Both come before each line of text, and false ends the writing. The second may move the line up.
    virtual bool BeginLine() { return true; }
    virtual bool MakeRoom(HDC dc, TextFlow flow, LONG& y, int height) = 0;

    void PrepareDc(HDC dc, Purpose purpose);
    // Leaves the context in pixels, with none of our objects selected.
    static void ResetDc(HDC dc, Purpose purpose);

    static constexpr int kLineGap = 2;  // pixels

    POINT writePosition_{};  // in pixels

private:
    bool WriteText(const DrawTarget& target, TextFlow flow, std::string_view text, POINT& at);

    Pen pen_;
    Brush brush_;
    Font font_;
};

// The rows of the properties that both types have, in their order.
std::vector<Property> CanvasPropertyRows();

inline void KeepBetween(int& field, int low, int high) { field = std::clamp(field, low, high); }

}  // namespace corl
