#include "tools/pack/label.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "tools/pack/extent.h"
#include "tools/pack/functions.h"

#ifdef __SANITIZE_ADDRESS__
// Fontconfig loses a few bytes while it reads its settings, which would fail every sanitized bake.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace latchkey::pack {
namespace {

constexpr double kSmallestSize = 10;
constexpr double kSmallestShare = 0.55;

// For the scripts that the main font lacks; the machine's own choice may not match it.
constexpr std::string_view kFallbackFamilies =
    ",Noto Sans Arabic,Noto Sans Devanagari,Noto Sans Thai";

using Layout = std::unique_ptr<PangoLayout, void (*)(void*)>;

// Pango gives each thread a font map of its own, yet Cairo shares the faces between them, and a
// thread that ends can spoil a face for the others. So all labels use one map, in turn.
struct Fonts {
  std::mutex turn;
  std::unique_ptr<PangoFontMap, void (*)(void*)> map{pango_cairo_font_map_new(), g_object_unref};
};

// Pango would break a Korean line between any two syllables.
void keepWordsWhole(PangoLayout* layout, const std::string& text) {
  PangoAttrList* attributes = pango_attr_list_new();
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(' ', start), text.size());
    PangoAttribute* word = pango_attr_allow_breaks_new(FALSE);
    word->start_index = static_cast<guint>(start);
    word->end_index = static_cast<guint>(end);
    pango_attr_list_insert(attributes, word);
    start = end + 1;
  }
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
}

// Narrows a centred text for as long as it needs no more lines, so that no word is left alone on
// the last. Returns the width that it gave up.
double evenOutLines(PangoLayout* layout, double width) {
  const int lines = pango_layout_get_line_count(layout);
  if (lines == 1 || pango_layout_get_alignment(layout) != PANGO_ALIGN_CENTER) return 0;
  constexpr double kStep = 4;
  double spare = 0;
  while (spare + kStep < width / 2) {
    pango_layout_set_width(layout, pango_units_from_double(width - spare - kStep));
    if (pango_layout_get_line_count(layout) > lines) break;
    spare += kStep;
  }
  pango_layout_set_width(layout, pango_units_from_double(width - spare));
  return spare;
}

Layout layoutFor(cairo_t* context, PangoFontMap* fonts, const Element& label, const Rect& box) {
  PangoContext* shaping = pango_font_map_create_context(fonts);
  pango_cairo_update_context(context, shaping);
  Layout layout(pango_layout_new(shaping), g_object_unref);
  g_object_unref(shaping);  // the layout keeps it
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
  if (label.get("lang") == "ko") keepWordsWhole(layout.get(), label.text);
  return layout;
}

Rect inkAt(PangoLayout* layout, const Element& label, double size) {
  const std::unique_ptr<PangoFontDescription, void (*)(PangoFontDescription*)> font(
      pango_font_description_from_string(label.get("font", "Noto Sans Bold").c_str()),
      pango_font_description_free);
  const std::string families =
      std::string(pango_font_description_get_family(font.get())).append(kFallbackFamilies);
  pango_font_description_set_family(font.get(), families.c_str());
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
  static Fonts fonts;
  const std::scoped_lock lock(fonts.turn);
  const Rect box = boxOf(label);
  const Layout layout = layoutFor(context, fonts.map.get(), label, box);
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

  const double spare = evenOutLines(layout.get(), box.width);
  ink = inkAt(layout.get(), label, size);

  // Lines are centred by their baselines, so that neighbouring labels stand level.
  const int lines = pango_layout_get_line_count(layout.get());
  const double baseline = pango_units_to_double(pango_layout_get_baseline(layout.get()));
  const double middle = lines == 1 ? baseline - size * 0.36 : ink.centre().y;
  const double top = std::clamp(box.centre().y - middle, box.y - ink.y,
                                std::max(box.y - ink.y, box.bottom() - ink.bottom()));
  const auto colour = blaming(label, [&] { return colourOf(label.get("fill", "#f4e6c4")); });
  const auto channel = [colour](unsigned shift) { return ((colour >> shift) & 0xFFU) / 255.0; };
  cairo_set_source_rgba(context, channel(16), channel(8), channel(0), label.real("opacity", 1));
  cairo_move_to(context, box.x + spare / 2, top);
  pango_cairo_show_layout(context, layout.get());
}

}  // namespace latchkey::pack
