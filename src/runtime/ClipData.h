#pragma once
// A clip read from its SVG file: frames, children and the document for rendering.
#include "runtime/ClipBox.h"
#include "runtime/ClipFrame.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace rt {

class ClipData {
public:
    std::string className;           // "Crate_mc"
    std::string file;                // the file it was read from (for messages)
    std::vector<ClipFrame> frames;   // at least one
    std::vector<ClipChild> children; // the children outside the frame groups

    uint32_t totalFrames() const { return static_cast<uint32_t>(frames.size()); }
    // The frame's children (n clamped to 1 .. totalFrames).
    const std::vector<ClipChild>& childrenOfFrame(int n) const;
    // The first child with the name in frame n (children outside frames included), or none.
    const ClipChild* getChildByName(const std::string& name, int n = 1) const;
    // The rectangle of the "e_bounds" child (outside the frames, else in frame 1), or none.
    std::optional<ClipBox> boundsRect() const;

    // Reads SVG text; throws ClipError naming the file and what is wrong.
    static std::shared_ptr<ClipData> parse(const std::string& svgText, const std::string& file,
                                           const std::string& className);
    // Reads a file; throws ClipError when it is missing, unreadable or malformed.
    static std::shared_ptr<ClipData> load(const std::string& path, const std::string& className);

    // For the renderer: the document and the element whose children are this clip's content
    // (the root <svg>, or a group child's element).
    const pugi::xml_document& document() const { return *_doc; }
    pugi::xml_node node() const;

    ClipData();
    ~ClipData();

private:
    std::shared_ptr<pugi::xml_document> _doc;
    void* _node = nullptr; // pugi::xml_node_struct*
    double _drawn = 0;     // how many elements the document draws, references followed
    friend class ClipReader;
};

} // namespace rt
