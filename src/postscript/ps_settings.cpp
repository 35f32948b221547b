// Settings, media, number and text formats, and the document's header.
#include "postscript/ps_settings.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <string>

// Turns the options of a document into what precedes its drawing: the comments, a set of drawing
// procedures and the page's setup. write_ps_header sends these three to one stream in that order,
// as the setup opens the dictionary the procedures define. Drawing sizes come in as points or
// inches and go out as whole tenths of a point, cut by ps_trunc, because the setup scales by 0.1.
// The writers do not test the settings; ps_settings_problem does.
struct PsMedium {
  const char *dsc_name;  // name in the media comment and page-size feature
  int width;             // points
  int height;            // points
};

// Indexed by the Medium codes, so the entries must keep that enum's order; entry 0 only fills the
// place of MEDIUM_DEFAULT.
static const PsMedium ps_media[MEDIUM_COUNT] = {
    {nullptr, 0, 0},         {"Letter", 612, 792},    {"A4", 595, 842},
    {"Legal", 612, 1008},    {"Statement", 396, 612}, {"Tabloid", 792, 1224},
    {"Ledger", 1224, 792},   {"Folio", 612, 936},     {"Quarto", 610, 780},
    {"10x14", 720, 1008}};

PsSettings default_ps_settings() {
  PsSettings s;
  memset(&s, 0, sizeof s);
  s.frame = s.identity = s.icons = 1;
  s.medium = MEDIUM_DEFAULT;
  s.height = 11.0f;
  s.width = 8.5f;
  s.line_width = 0.5f;
  s.margins = 0.5f;
  s.title_size = 18;
  s.text_size = 9;
  s.icon_size = 9;
  return s;
}

void set_ps_title(PsSettings *settings, const char *text) {
  size_t n = text ? strnlen(text, PS_TITLE_SIZE - 1) : 0;
  if (n) memcpy(settings->title, text, n);
  settings->title[n] = '\0';
}

const char *medium_dsc_name(int medium) {
  if (medium < 1 || medium >= MEDIUM_COUNT) return nullptr;
  return ps_media[medium].dsc_name;
}

void medium_points(int medium, int *width, int *height) {
  bool known = medium >= 1 && medium < MEDIUM_COUNT;
  *width = known ? ps_media[medium].width : 0;
  *height = known ? ps_media[medium].height : 0;
}

// The limits are tested before the cast, since converting an out-of-range value to int is
// undefined; NaN fails both comparisons and needs its own test.
int ps_trunc(long double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<long double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<long double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

static int ps_saturate(long long v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

int ps_add(int a, int b) { return ps_saturate(static_cast<long long>(a) + b); }
int ps_sub(int a, int b) { return ps_saturate(static_cast<long long>(a) - b); }

// k of the text sizes: text_size / 14 rounded to single precision.
static long double ps_text_factor(const PsSettings &s) {
  // The rounding to float shows after truncation: for 9 points the quotient is stored just below 9
  // / 14, so 140 times it is 89.999999 and ps_trunc makes that 89, not 90.
  return static_cast<float>(static_cast<long double>(s.text_size) / 14);
}

const char *ps_settings_problem(const PsSettings &s) {
  const float fields[] = {s.height,    s.width,      s.line_width,
                          s.margins,   s.title_size, s.text_size,
                          s.icon_size, s.elbow_room, s.extra_margin};
  for (float f : fields)
    if (!std::isfinite(f)) return "Every size must be a finite number.";
  bool has_title = s.title[0] != '\0';
  bool has_texts = s.icons == 1 && (s.identity == 1 || s.labels == 1);
  // Same product as the scalefont size in ps_write_setup: a text size of 0.05 comes to 0.5,
  // truncates to 0 and is refused, but only when there is text to write.
  if ((has_title || has_texts) && ps_trunc(ps_text_factor(s) * 140) == 0)
    return "The text size is too small for the texts to be written.";
  if (has_title) {
    double scale = static_cast<long double>(s.title_size) / s.text_size;
    if (scale == 0 || !std::isfinite(scale))
      return "The title size and the text size give the title no size.";
  }
  return nullptr;
}

void write_ps_string_text(std::ostream &out, const char *text, int max_len) {
  static const char digits[] = "01234567";
  for (int i = 0; i < max_len && text[i]; i++) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\\' || c == '(' || c == ')') {
      out.put('\\');
      out.put(static_cast<char>(c));
    } else if (c < 0x20 || c >= 0x7F) {
      // Three digits each time, so a digit that follows in the text is not taken into the escape;
      // 0xE9 becomes \351.
      char esc[4] = {'\\', digits[c >> 6], digits[(c >> 3) & 7], digits[c & 7]};
      out.write(esc, 4);
    } else {
      out.put(static_cast<char>(c));
    }
  }
}

// The title in its comment: a byte that is not printable ASCII becomes a
// blank, so the comment stays one 7-bit line.
static void ps_write_title_comment(std::ostream &out, const PsSettings &s) {
  out << "%%Title: ";
  if (!s.title[0]) {
    out << "(none)\n";
    return;
  }
  for (int i = 0; i < PS_TITLE_SIZE - 1 && s.title[i]; i++) {
    unsigned char c = static_cast<unsigned char>(s.title[i]);
    out.put(c < 0x20 || c >= 0x7F ? ' ' : static_cast<char>(c));
  }
  out << '\n';
}

static void ps_write_comments(std::ostream &out, const char *creator,
                              int page_left, int page_bottom, int page_right,
                              int page_top, const PsSettings &s) {
  out << "%!PS-Adobe-3.0" << (s.medium == MEDIUM_DEFAULT ? " EPSF-3.0" : "")
      << '\n';
  out << "%%DocumentNeededResources: fonts Helvetica\n"
         "%%DocumentFonts: Helvetica\n";
  ps_write_title_comment(out, s);
  out << "%%Creator: " << creator << '\n';
  out << "%%CreationDate: " << ps_creation_date(time(nullptr)) << '\n';
  out << "%%For: Windows\n%%DocumentData: Clean7Bit\n";
  if (s.medium != 0) {
    int w, h;
    medium_points(s.medium, &w, &h);
    const char *name = medium_dsc_name(s.medium);
    out << "%%DocumentMedia: " << (name ? name : "") << ' ' << w << ' ' << h
        << " 75 ( ) ( )\n%%Pages: 1\n";
  }
  // With a frame the box grows by the line width plus 3 points, cut to whole points: 0.5 gives 3.
  int g = s.frame ? ps_trunc(3 + static_cast<long double>(s.line_width)) : 0;
  int left = page_left / 10, bottom = page_bottom / 10;
  // A margin narrower than the growth would put the corner below 0, so the growth is dropped on
  // all four sides.
  if (left < g || bottom < g) g = 0;
  // Landscape turns the drawing by 90 degrees, so its vertical extent lies along the paper's x
  // axis.
  int x2 = (s.landscape ? page_top : page_right) / 10;
  int y2 = (s.landscape ? page_right : page_top) / 10;
  out << "%%BoundingBox: " << ps_sub(left, g) << ' ' << ps_sub(bottom, g) << ' '
      << ps_add(x2, g) << ' ' << ps_add(y2, g) << '\n';
  out << "%%EndComments\n";
}

std::string ps_creation_date(time_t t) {
  const char *text = ctime(&t);
  if (!text || !text[0]) return "(unknown)";
  std::string date(text);
  size_t end = date.find('\n');
  if (end != std::string::npos) date.resize(end);
  return date;
}

// The procedure set; its sizes come from the settings (page units).
static void ps_write_prolog(std::ostream &out, const PsSettings &s) {
  long double size = 10 * static_cast<long double>(s.icon_size);
  long double lw = s.line_width;
  // Dividing by the square root of pi gives the circle the square's area: 9 points give side 90
  // and radius 50.
  int rc = ps_trunc(size / 1.772454);
  int sq = ps_trunc(size);
  // Half the diagonal of the square, so the diamond is that square turned by 45 degrees: 90 gives
  // 63.
  int dd = ps_trunc(size * 0.707107);
  // The larger term wins, the second one above a radius of 40: line width 0.5 and radius 50 give
  // 15 and 18.75, so 18.
  long double dot_a = 30 * lw, dot_b = (rc * lw) * 0.75;
  int dot = ps_trunc(dot_a > dot_b ? dot_a : dot_b);
  int halo = ps_trunc(ps_text_factor(s) * 40);
  // Operands go on the stack below x y: r g b for cir, squ and dia, the string for tex. The point
  // x y is the centre for cir and dot, the lower left corner for squ and the lowest point for dia.
  // tex holds three copies of its string: one to measure for centring, one to stroke as a white
  // outline, one to show on top.
  out << "%%BeginProlog: procset Quillomark_proc\n"
         "/Quillomark_proc 100 dict def\n"
         "Quillomark_proc begin\n"
         "/bd {bind def} def\n/M {moveto} bd\n/L {lineto} bd\n"
         "/R {rlineto} bd\n/C {closepath} bd\n/N {newpath} def\n"
         "/Sk {stroke} def\n/GS {gsave} def\n/GR {grestore} def\n"
         "/SGF {setgray fill} bd\n"
         "/tex {\n  GS\n  M 0 index\n"
         "  dup stringwidth pop neg 2 div 0 rmoveto\n  GS\n"
         "  false charpath\n"
      << "  1 setgray " << halo << " setlinewidth\n"
      << "  1 setlinejoin Sk GR\n  show GR\n  } bd\n"
         "/edge {\n  M L\n} bd\n"
         "/dot {\n"
      << "  GS N " << dot << " 0 360 arc 0 SGF GR\n"
      << "  } bd\n/cir {\n"
      << "  N " << rc << " 0 360 arc\n"
      << "  GS setrgbcolor fill GR Sk\n  } bd\n"
         "/squ {\n  N M\n"
      << "  0 " << sq << " R " << sq << " 0 R\n"
      << "  0 " << -static_cast<long long>(sq) << " R "
      << -static_cast<long long>(sq) << " 0 R\n"
      << "  C\n  GS setrgbcolor fill GR Sk\n  } bd\n"
         "/dia {\n  N M\n"
      << "  " << -static_cast<long long>(dd) << ' ' << dd << " R " << dd << ' '
      << dd << " R\n"
      << "  " << dd << ' ' << -static_cast<long long>(dd) << " R "
      << -static_cast<long long>(dd) << ' ' << -static_cast<long long>(dd)
      << " R\n"
      << "  C\n  GS setrgbcolor fill GR Sk\n  } bd\n"
         "end\n%%EndProlog\n";
}

static void ps_write_setup(std::ostream &out, const PsSettings &s) {
  out << "%%BeginSetup\n";
  if (s.medium != 0) {
    int w, h;
    medium_points(s.medium, &w, &h);
    const char *name = medium_dsc_name(s.medium);
    out << "%%BeginFeature: *PageSize: " << (name ? name : "") << '\n'
        << "  << /PageSize [" << w << ' ' << h
        << "] /ImagingBBox null >> setpagedevice\n%%EndFeature\n";
  }
  // The begin and the gsave stay open when the header ends, because the drawing needs the
  // dictionary to find its procedures.
  out << "Quillomark_proc begin\ngsave\n%%EndSetup\n%%Page: 1 1\n";
  // Set before the scale but applied when a line is stroked, so 0.5 points must be written as 5.
  out << ps_trunc(10 * static_cast<long double>(s.line_width))
      << " setlinewidth\n";
  out << "0.1 0.1 scale\n1 setlinecap 1 setlinejoin\n0 setgray\n"
         "%%IncludeResource: font Helvetica\n";
  out << "/Helvetica findfont " << ps_trunc(ps_text_factor(s) * 140)
      << " scalefont setfont\n";
  // Rotating about the origin sends the page to negative x, so it is first moved right by the
  // paper width, in page units as the scale is already set: 8.5 inches give 6120.
  if (s.landscape)
    out << ps_trunc((72 * static_cast<long double>(s.width)) * 10)
        << " 0 translate 90 rotate\n";
}

void write_ps_header(std::ostream &out, const char *creator, int page_left,
                     int page_bottom, int page_right, int page_top,
                     const PsSettings &s) {
  ps_write_comments(out, creator, page_left, page_bottom, page_right, page_top,
                    s);
  ps_write_prolog(out, s);
  ps_write_setup(out, s);
}
