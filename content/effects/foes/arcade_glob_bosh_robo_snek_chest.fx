# The blows of the swamp, factory, maze and dungeon cabinets' bosses, each on the frame that its clip strikes: a gust of
# bog air, mud, a claw's clang and its jolts, two bites, a tail, a blast of coins. Square pixels fly off every impact,
# as off a cabinet's screen.

effect Arcadespecial3 wind
  spray puff,pixel 40-78 at=40,-40 n=14 aim size=.5~.9 reach=260~340 dir=-10~10 gravity=0 fade=2,4
  use Pow 44,50,56,62,68,74 on=body size=.7
  use PixelHit 74 on=body
  sound fxWind 40
  sound fxPixel 44,50,56,62,68,74

effect Arcadespecial1 $own
  use Splash 19 on=foes size=.8
  use Droplets 24 on=foes
  sound fxSplash 19,24

effect Arcadespecial2 $own
  use Goo 43,45,47,49 on=body size=.7
  use PixelHit 49 on=body
  sound fxSquelch 43,45,47,49

effect Arcadeattack3 thunder
  use Strike 48 on=body
  use BigBoom 48 on=body size=.7
  sound fxMetal 47
  sound fxBoom 48

effect Arcadeattack4 thunder
  use Pow 27,39 on=body size=.8
  use Zaps 64,67,70,73 on=body size=.7
  use Crackle 76 on=body
  use PixelHit 76 on=body
  sound fxMetal 27,39
  sound fxZap 64,67,70,73,76

effect Arcadeattack1 $own
  use Cut 27,29 on=body size=.8
  use PixelHit 29 on=body size=.8
  sound fxStab 27,29

effect Arcadeattack2 $own
  use Thump 26,41 on=body
  sound fxThud 26,41

effect Arcadeattack3b gold
  use Boom 54 on=body
  burst gem,pixel 54-80 at=0,-60 n=16 reach=120~220 gravity=.6 size=.6~1
  use Glitter 56 on=foes
  sound fxBoom 54
  sound fxChime 58
