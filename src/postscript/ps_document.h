// The whole PostScript document of the pedigree in hand, and the
// emitters of its drawing elements.
#ifndef QUILMARK_POSTSCRIPT_PS_DOCUMENT_H
#define QUILMARK_POSTSCRIPT_PS_DOCUMENT_H

#include <cstdio>
#include <ostream>

#include "postscript/ps_settings.h"
#include "store/store.h"

// Writes the document into fp when it is open (not null); errors are left
// on the stream (ferror). Leaves every position as it found it.
void write_ps_to_file(FILE *fp, const char *creator, const PsSettings &s);

// Writes the document: header, title, frame, marriages, individuals and
// trailer. Leaves every position as it found it.
void write_ps_document(std::ostream &out, const char *creator,
                       const PsSettings &s);

// The emitters; positions are page positions of the last page layout.
// An edge or dot whose page position is not finite is left out.
void write_ps_edge(std::ostream &out, const Marriage *m, const Individual *ind);
void write_ps_sibship_edges(std::ostream &out, const Marriage *m);
void write_ps_dot(std::ostream &out, const Marriage *m);
void write_ps_color(std::ostream &out, const Individual *ind);
void write_ps_square(std::ostream &out, float x, float y, const PsSettings &s,
                     const Individual *ind);
void write_ps_diamond(std::ostream &out, float x, float y, const PsSettings &s,
                      const Individual *ind);
void write_ps_circle(std::ostream &out, float x, float y, const PsSettings &s,
                     const Individual *ind);
void write_ps_text(std::ostream &out, float x, float y, const char *text);
void write_ps_frame(std::ostream &out);

#endif
