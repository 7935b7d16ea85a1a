/*
 * Picks the played level's briefing from a fixed table and types it into the label, one character
 * per step of a sequence. At start the sound begins first, then the text is looked up and handed
 * to ShowDlgBar, which resets the typed text and launches the sequence. Typing and sound share no
 * state: the sequence advances by its own waits, while update watches the time scale to hold and
 * release the sound.
 */
#include "game/hud/typing_text.hpp"

#include <array>

#include "game/hud/campaign_level_played.hpp"
#include "platform/gui/text.hpp"

namespace sniper {
namespace {

// Typed exactly as the game has always shown them, leading spaces of levels 1 to 5 included.
constexpr std::array<std::string_view, 20> kBriefings = {
    " FRANK TOOK SOME INTELLIGENCE REPORTS TAKE HIM WHILE HE IS WALKING.",
    " A DOUBLE AGENT HAS BEEN SPOTTED HE IS WEARING YELLOW CAP. WATCH CAREFULLY, DO NOT CAUSE EXTRA CASULITY.",
    " JOHN! THERE IS A STREET KILLER WITH A YELLOW CAP AND GUN IN HAND. KILL HIM BEFORE HE HURTS ANYONE.",
    " HELLO JOHN! A NEW TASK FOR YOU. THE MAN IN RED SUIT IS BUSY ON HIS PHONE. HE IS A MURDRED IN A CASE, KILL HIM.",
    " MILLER IS A CONTRACT KILLER AND HE'LL CONTACTING SOMEONEIN THE GREEN CAR SOON. FIND AND KILL HIM.",
    "A MAN WITH BLACK GLASSES IS AN AGENT KILL HIM BEFORE HE SHARE SENSITIVE INFORMATION.",
    "STOP THE ENEMY AGENT WEARING BLACK GLASSES. HE IS GOING TO KILL OUR AGENT. KILL HIM",
    "A KILLER WITH GUN IN HAND IS GOING TO KILL CIVILIANS SAVE THE PEOPLS AND ELIMINATE HIM.",
    "TWO BANK ROBBERS ARE RUNNING AFTER A ROBBERY. KILL THEM!",
    "LEADERS OF GREAT MAFIA ARE COMING FROM ABROAD IN A HELI. KILL THEM BEFORE THEY GET IN CAR.",
    "SAVE THE HOSTAGE AND ELIMINATE HOSTAGE TAKER.",
    "SOME PRISONERS ARE ASCAPED FROM PRISON. KILL THEM ALL.",
    "A TERROST IS ESCAPING OUT FROM CITY KILL HIM BEFORE HE GO INTO CAR.",
    "TWO SERIAL KILLERS ARE PLANNING TO KILL A HIGH PROFILE PERSONALITY. ELIMINATE THEM",
    "LEADERS OF GREAT MAFIA ARE COMING WITH HIS GUARDS. KILL HIM BEFORE THEY GET IN CAR.",
    "MICK IS A DOUBLE AGENT KILL HIM!",
    "TWO TERRORISTS ARE IN FIGHT WITH COPS THEY CAN HURT ANYONE. ELIMINATE THEM",
    "LEADERS OF GREAT MAFIA ARE ESCAPING FROM CITY IN A HELI. KILL THEM BEFORE THEY GET IN HELI.",
    "A KILLER WITH GUN IN HAND IS GOING TO KILL CIVILIANS SAVE THE PEOPLS AND ELIMINATE HIM.",
    "A SLEEPER SELL IS PLANTING A BOMB IN PUBLIC PLACE KILL HIM BEFORE HE BLAST A BOMB.",
};

}  // namespace

std::string_view TypingText::briefing(int campaignLevel) {
  // Checked before the cast, as level 0 would otherwise wrap to a huge index. Level 1 reads entry
  // 0 and level 20 reads entry 19.
  if (campaignLevel < 1 || campaignLevel > static_cast<int>(kBriefings.size())) return {};
  return kBriefings[static_cast<size_t>(campaignLevel - 1)];
}

void TypingText::start() {
  if (AudioSource* s = tytext.get()) s->Play();
  const std::string_view text = briefing(campaignLevelPlayed(world()));
  if (text.empty()) return;  // a number outside the table shows no text (the typing sound keeps playing)
  ShowDlgBar(std::string(text));
}

void TypingText::update() {
  AudioSource* s = tytext.get();
  if (!s) return;
  const bool still = world().time().timeScale == 0;
  // Acts on the change alone: soundHeld_ remembers the last frame's state, so a long pause calls
  // Pause once and its end calls UnPause once.
  if (still && !soundHeld_) {
    s->Pause();
  } else if (!still && soundHeld_) {
    s->UnPause();
  }
  soundHeld_ = still;
}

void TypingText::onDisable() {
  if (AudioSource* s = tytext.get()) s->Stop();
  // Forgets the hold along with the stop, so a later update does not try to resume a stopped
  // sound.
  soundHeld_ = false;
}

void TypingText::ShowDlgBar(std::string text) {
  CharText = std::move(text);
  // Must be emptied before the sequence runs, because type() appends to it and writes the whole of
  // it to the label.
  Complete_Text.clear();
  if (Text* t = DlgBar_Text.get()) {
    t->text.clear();
    t->setEnabled(true);
  }
  startSequence(type());
}

Sequence TypingText::type() {
  // Runs one pass beyond the last letter: a text of 3 letters takes 4 passes, the last of which
  // only waits.
  for (size_t i = 0; i <= CharText.size(); ++i) {
    if (i < CharText.size()) {
      Complete_Text += CharText[i];
      if (Text* t = DlgBar_Text.get()) t->text = Complete_Text;
    }
    co_await waitSeconds(TimePause);
  }
}

SNIPER_BIND(TypingText) {
  // CharText and Complete_Text are not bound, since ShowDlgBar sets both afresh.
  bind<TypingText>("TypingText")
      .field("TimePause", &TypingText::TimePause)
      .field("tytext", &TypingText::tytext)
      .field("DlgBar_Text", &TypingText::DlgBar_Text)
      .op("ShowDlgBar", &TypingText::ShowDlgBar);
}

}  // namespace sniper
