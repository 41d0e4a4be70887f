#include "tools/pack/label.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

#include "tools/pack/extent.h"
#include "tools/pack/functions.h"

namespace latchkey::pack {
namespace {

constexpr double kSmallestSize = 10;
constexpr double kSmallestShare = 0.55;

using Layout = std::unique_ptr<PangoLayout, void (*)(void*)>;

Layout layoutFor(cairo_t* context, const Element& label, const Rect& box) {
  Layout layout(pango_cairo_create_layout(context), g_object_unref);
  PangoContext* shaping = pango_layout_get_context(layout.get());
  pango_context_set_language(shaping, pango_language_from_string(label.get("lang", "en").c_str()));
  pango_context_set_round_glyph_positions(shaping, FALSE);
  const std::unique_ptr<cairo_font_options_t, void (*)(cairo_font_options_t*)> options(
      cairo_font_options_create(), cairo_font_options_destroy);
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(shaping, options.get());

  // "left" is where a line starts, so it is on the right in a script that runs leftwards.
  const std::string align = label.get("align");
  pango_layout_set_alignment(layout.get(), align == "left"    ? PANGO_ALIGN_LEFT
                                           : align == "right" ? PANGO_ALIGN_RIGHT
                                                              : PANGO_ALIGN_CENTER);
  pango_layout_set_width(layout.get(), pango_units_from_double(box.width));
  pango_layout_set_text(layout.get(), label.text.c_str(), -1);
  return layout;
}

Rect inkAt(PangoLayout* layout, const Element& label, double size) {
  const std::unique_ptr<PangoFontDescription, void (*)(PangoFontDescription*)> font(
      pango_font_description_from_string(label.get("font", "Noto Sans Bold").c_str()),
      pango_font_description_free);
  pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font.get());
  pango_layout_set_line_spacing(layout, static_cast<float>(label.real("leading")));
  PangoRectangle ink;
  pango_layout_get_extents(layout, &ink, nullptr);
  return {pango_units_to_double(ink.x), pango_units_to_double(ink.y),
          pango_units_to_double(ink.width), pango_units_to_double(ink.height)};
}

}  // namespace

void paintLabel(cairo_t* context, const Element& label) {
  const Rect box = boxOf(label);
  const Layout layout = layoutFor(context, label, box);
  const double wanted = label.real("size", 18);
  double size = wanted;
  Rect ink = inkAt(layout.get(), label, size);
  const auto fits = [&] {
    return ink.x >= -1 && ink.right() <= box.width + 1 && ink.height <= box.height &&
           pango_layout_get_line_count(layout.get()) <= label.real("lines", 99);
  };
  while (!fits()) {
    size -= 0.5;
    if (size < std::max(kSmallestSize, wanted * kSmallestShare)) {
      label.fail("\"" + label.text + "\" (" + label.get("lang") + ") does not fit its box");
    }
    ink = inkAt(layout.get(), label, size);
  }
  if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
    label.fail("no font has all the glyphs of \"" + label.text + "\"");
  }

  // Lines are centred by their baselines, so that neighbouring labels stand level.
  const int lines = pango_layout_get_line_count(layout.get());
  const double baseline = pango_units_to_double(pango_layout_get_baseline(layout.get()));
  const double middle = lines == 1 ? baseline - size * 0.36 : ink.centre().y;
  const double top = std::clamp(box.centre().y - middle, box.y - ink.y,
                                std::max(box.y - ink.y, box.bottom() - ink.bottom()));
  const auto colour = blaming(label, [&] { return colourOf(label.get("fill", "#f4e6c4")); });
  const auto channel = [colour](unsigned shift) { return ((colour >> shift) & 0xFFU) / 255.0; };
  cairo_set_source_rgba(context, channel(16), channel(8), channel(0), label.real("opacity", 1));
  cairo_move_to(context, box.x, top);
  pango_cairo_show_layout(context, layout.get());
}

}  // namespace latchkey::pack
