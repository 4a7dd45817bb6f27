// A small highlighter base layer: named display attributes and a highlighter that owns a
// name-sorted list of them. It knows nothing of any editor; an editor adapter reads the
// attributes and listens to the change notification to redraw.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace scrivane {

// 0x00BBGGRR like the classic colour values; clNone means "use the editor's own colour".
using TColor = std::int32_t;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clSilver = 0xC0C0C0;

// RGB parts of a colour value (clNone has none).
constexpr int RedOf(TColor c) {
    return c & 0xFF;
}
constexpr int GreenOf(TColor c) {
    return (c >> 8) & 0xFF;
}
constexpr int BlueOf(TColor c) {
    return (c >> 16) & 0xFF;
}

enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = std::uint8_t;

class TSynHighlighterAttributes {
public:
    explicit TSynHighlighterAttributes(std::string name) : name_(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] TFontStyles Style() const { return style_; }
    [[nodiscard]] TColor Foreground() const { return foreground_; }
    [[nodiscard]] TColor Background() const { return background_; }

    // Each setter notifies only when the value really changes.
    void SetStyle(TFontStyles style);
    void SetForeground(TColor color);
    void SetBackground(TColor color);

    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    void Changed() const;

    std::string name_;
    TFontStyles style_ = 0;
    TColor foreground_ = clNone;
    TColor background_ = clNone;
    std::function<void()> onChange_;
};

class TSynCustomHighlighter {
public:
    TSynCustomHighlighter() = default;
    virtual ~TSynCustomHighlighter() = default;
    TSynCustomHighlighter(const TSynCustomHighlighter&) = delete;
    TSynCustomHighlighter& operator=(const TSynCustomHighlighter&) = delete;
    TSynCustomHighlighter(TSynCustomHighlighter&&) = delete;
    TSynCustomHighlighter& operator=(TSynCustomHighlighter&&) = delete;

    // Attributes sorted by name; names are unique.
    [[nodiscard]] std::size_t AttrCount() const { return attributes_.size(); }
    [[nodiscard]] TSynHighlighterAttributes* Attribute(std::size_t index) const {
        return attributes_[index];
    }

    [[nodiscard]] const std::string& DefaultFilter() const { return defaultFilter_; }
    void SetDefaultFilter(std::string filter) { defaultFilter_ = std::move(filter); }
    [[nodiscard]] virtual bool IsDefaultFilterStored() const { return !defaultFilter_.empty(); }

    // Called whenever any attribute changes; editors subscribe to redraw.
    // Returns a token for RemoveChangeListener.
    int AddChangeListener(std::function<void()> listener);
    void RemoveChangeListener(int token);

protected:
    // Adds an attribute to the sorted list; an attribute with a name already present is not added.
    void AddAttribute(TSynHighlighterAttributes* attribute);
    void DefHighlightChange() const;

private:
    std::vector<TSynHighlighterAttributes*> attributes_;
    std::string defaultFilter_;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextListener_ = 1;
};

} // namespace scrivane
