effect Boulderattack1 $own
  use Dust 11,22 look=sand size=.7
  use Sparks 47,55,63 at=60,-60 look=gold
  use Pow 51,59,67 on=body
  sound fxRumble 11
  sound fxRock 47,51,59,67

effect Boulderattack2 $own
  use Dust 11,22,54 look=sand size=.7
  use Thump 44 on=body size=1.3
  sound fxRumble 11

effect Boulderattack3 sand
  use Dust 70 size=1.1 unless=summon
  sound fxRumble 12,46,55
  sound fxThud 70

effect Boulderattack4 $own
  use Soil 39 at=70,0
  sound fxWhoosh 37

effect Boulderattack5 $own
  spray chip 14,20 at=0,-90 n=4 reach=40~90 spin=15
  pop boulder 28-52 at=-8,-150 size=.8 fade=0,0
  sound fxRock 14
  sound fxWhoosh 51

effect Bouldermagic1 $own
  use Rubble 20,34 size=.9

effect Boulderspecial1 $own
  use Dust 20 look=sand
  use Rubble 66 size=1.4
  use Thump 66 on=body size=1.5
  sound fxFall 52

effect Boulderspecial2 water
  use Dust 20 look=sand
  use Splash 66 size=1.4
  use Thump 66 on=body size=1.5
  sound fxFall 52

effect Boulderintro sand
  use Dust 58 size=.8
  sound fxRumble 34

effect Boulderdie $own
  use Rubble 16 at=-26,0 size=1.1
