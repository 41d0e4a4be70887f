/*
 * Defines the leaves of the scene tree, each a node around one piece of art. Their `ownBounds`
 * feed hit tests and the bounds of the nodes above them.
 */
#pragma once

#include <string>

#include "stage/node.h"

// The nodes that paint something.
namespace latchkey::stage {

class PictureNode : public Node {
 public:
  PictureNode(Node* parent, const PictureArt& art) : Node(parent), art_(art) {}

  // Hits use `solid`, while painting uses `box`.
  Rect ownBounds() const override { return art_.solid; }

 private:
  void paint(platform::Canvas& canvas, const DrawState& state) const override;

  // Held by reference, so the art must outlive the node; the other leaves keep copies.
  const PictureArt& art_;
};

class FillNode : public Node {
 public:
  FillNode(Node* parent, const FillArt& art) : Node(parent), art_(art) {}

  Rect ownBounds() const override { return art_.box; }

 private:
  void paint(platform::Canvas& canvas, const DrawState& state) const override;

  FillArt art_;
};

class TextField : public Node {
 public:
  TextField(Node* parent, TextArt art) : Node(parent), art_(std::move(art)) {}

  const std::string& text() const { return art_.text; }
  // Setting the same text again causes no redraw.
  void setText(const std::string& text) { change(art_.text, text); }
  Rect ownBounds() const override { return art_.box; }

 private:
  void paint(platform::Canvas& canvas, const DrawState& state) const override;

  TextArt art_;
};

}  // namespace latchkey::stage
