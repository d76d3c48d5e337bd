#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "keuze.h"

// The game's texts in the player's language, through gettext (glibc's libintl), text domain
// "biljart". The texts are written in Dutch in the sources and are the catalogues' msgids: with
// no catalogue, or in Dutch, a text is shown as written. po/<taal>.po translates them; the build
// makes <locale folder>/<taal>/LC_MESSAGES/biljart.mo of it.
//
// Marking a text for scripts/update-po, which extracts them (xgettext) into po/biljart.pot:
//   _("vol")                          translated where it stands
//   _p("korte band", "K")             with a context, for a word that alone is ambiguous
//   _n("%s band", "%s banden", n)     the form for n (ngettext), then vul() puts the number in
//   N_("geel")                        marked only, translated later with _()
// A translator's note goes in a comment starting "TRANSLATORS:" on the line before.
//
// A program calls begin() once at its start, before it starts threads; everything else may be
// called from any thread, except zet().
namespace taal {

inline constexpr const char* kDomein = "biljart";

// The languages with a catalogue (po/LINGUAS), and with the source language first, every
// language the game can show.
const std::vector<std::string>& catalogi();
std::vector<std::string> talen();

// Binds the text domain to the first of `mappen` that holds a catalogue, each relative to the
// program's own folder: the installed locale folder (share/locale) and the build folder's.
// Then sets the language asked for, or with none the one the desktop's locale asks for
// (keuze.h). Answers whether a catalogue folder was found.
bool begin(std::initializer_list<std::string_view> mappen, std::string_view gevraagd = {});

// Sets the language of every text from now on: one of talen(), else std::invalid_argument. For
// a key or a setting that overrides the desktop's choice. Sets LANGUAGE in the environment (the
// one way to tell gettext), so call it while no other thread reads the environment.
void zet(std::string_view taal);

// The language set; the source language until begin() or zet().
std::string huidig();

// The text in the language set. Never null; the text itself where no catalogue translates it.
const char* _(const char* tekst);
const char* _p(const char* context, const char* tekst);
const char* _n(const char* enkel, const char* meer, unsigned long n);
constexpr const char* N_(const char* tekst) { return tekst; }

// `vorm` with each "%s" replaced, in order, by the next of `waarden`: how a translated text
// takes its numbers and names, wherever its language puts them.
std::string vul(std::string_view vorm, std::initializer_list<std::string_view> waarden);

// A name given in the two languages of a data file (the drills'): Dutch in Dutch, else English.
const std::string& tweetalig(const std::string& nl, const std::string& en);

// While one lives, this thread's texts are the source texts whatever the language set: for
// what scripts and files read (the tool's JSON), which must not change with the player's
// language.
class Brontaal {
public:
    Brontaal();
    ~Brontaal();
    Brontaal(const Brontaal&) = delete;
    Brontaal& operator=(const Brontaal&) = delete;
};

}  // namespace taal
