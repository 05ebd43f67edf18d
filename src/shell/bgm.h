#pragma once

#include <span>
#include <string>
#include <string_view>

// The music: one track at a time, looped, fading out and in when it changes. Callers only name the track they want.
namespace vm::BGM {

// Tracks, by the name of their score in content/music/. SILENCE has no score.
inline constexpr char SUNSET_HARBOR[] = "SunsetHarbor";
inline constexpr char RAINY_FOREST_MORNING[] = "RainyForestMorning";
inline constexpr char PLAISANTERIE_SAVANTE[] = "PlaisanterieSavante";
inline constexpr char FORTRESS_THEME[] = "FortressTheme";
inline constexpr char BREEZE_FROM_HOME[] = "BreezeFromHome";
inline constexpr char PATH_TO_YGGDRASIL[] = "PathToYggdrasil";
inline constexpr char SNOWDRIFT_ON_THE_CLOUDS[] = "SnowdriftOnTheClouds";
inline constexpr char REDPINE_THEME[] = "RedpineTheme";
inline constexpr char RAPTURE_THEME[] = "RaptureTheme";
inline constexpr char HOUSE_THEME[] = "HouseTheme";
inline constexpr char OF_RAINBOWS[] = "OfRainbows";
inline constexpr char ANIMA[] = "LacrimisAnima";
inline constexpr char WALKING_BONES[] = "WalkingBones";
inline constexpr char CAPTAIN_8BIT[] = "Captain8Bit";
inline constexpr char GLITCH[] = "GlitchTheme";
inline constexpr char NYMPHIS_FAE[] = "NymphisFae";
inline constexpr char SECONDARY_BATTLE[] = "SecondaryBattle";
inline constexpr char TERTIARY_BATTLE[] = "TertiaryBattle";
inline constexpr char RETURN_OF_SNOW_QUEEN[] = "ReturnOfSnowQueen";
inline constexpr char BLADE_AND_SWITCH[] = "BladeAndSwitch";
inline constexpr char MECHANICAL_CONDAMNATION[] = "MechanicalCondamnation";
inline constexpr char NO_X1B[] = "Nox1B";
inline constexpr char FINAL_BATTLE[] = "FinalBattleTheme";
inline constexpr char POSH_BATTLE[] = "Leopard";
inline constexpr char BLOSSOM[] = "Blossom";
inline constexpr char PETALS_OF_BLADE[] = "PetalsOfBlade";
inline constexpr char UNDER_MY_SKIN[] = "UnderMySkin";
inline constexpr char BREEZE_VOCALS[] = "BreezeVocals";
inline constexpr char ARCADE[] = "ArcadeMusic";
inline constexpr char GAME_OVER[] = "GameOver";
inline constexpr char VICTORY[] = "Victory";
inline constexpr char SILENCE[] = "Silence";
inline constexpr char CAVE_AMBIENCE[] = "CaveAmbience";
inline constexpr char EVIL_AMBIENCE[] = "EvilAmbience";
inline constexpr char SPACE_AMBIENCE[] = "SpaceAmbience";
inline constexpr char MACHINE_AMBIENCE[] = "MachineAmbience";
inline constexpr char TPF_TRANS[] = "TpfTrans";
inline constexpr char HEROES_MARCH[] = "HeroesMarch";
inline constexpr char INTO_COMBAT[] = "IntoCombat";
inline constexpr char JUMP_INTO_BATTLE[] = "JumpIntoBattle";
inline constexpr char THE_TREK[] = "TheTrek";
inline constexpr char WINGS_2[] = "Wings2";
inline constexpr char YOULL_NEVER_GUESS[] = "YoullNeverGuessThis";

// Places that share another track.
inline constexpr const auto& TREE_AMBIENCE = CAVE_AMBIENCE;
inline constexpr const auto& PURITY = CAPTAIN_8BIT;
inline constexpr const auto& INNOCENCE = THE_TREK;
inline constexpr const auto& ESTAVIUS = BLOSSOM;
inline constexpr const auto& WINGS = WINGS_2;
inline constexpr const auto& SNOW_SISTERS = PETALS_OF_BLADE;
inline constexpr const auto& FAERIE_BREEZE = INTO_COMBAT;
inline constexpr const auto& CHAOS_OF_MIND = YOULL_NEVER_GUESS;
inline constexpr const auto& BINARY_EMISIONS = HEROES_MARCH;

// The title plays the main theme of its track, which begins on this bar, and leaves out its opening.
inline constexpr int TITLE_THEME_BAR = 21;

// Every track that needs a score.
std::span<const std::string_view> allTracks();

// The factor on a track's volume that evens it out with the others.
double loudnessOf(std::string_view track);

// The last track asked for, other than SILENCE.
inline std::string currentTrack;

// The next track starts somewhere in its first two thirds.
inline bool randomize = false;

// Asks for a track. `instant` cuts the old one off and starts the new one at full level.
void play(std::string_view track, bool fromStart = false, bool instant = false);

// Takes one step of fading and switching; runs every frame.
void loop();

// Applies the fade, the music setting and the track's loudness to what is playing.
void setVolume();

// Stops the music for the game's time in the background; the next step resumes it where it was.
void suspend();

// Stops the music and forgets every request.
void reset();

}  // namespace vm::BGM
