effect Creepattack1 $own
  use Soil 10,20,96
  use Rubble 51 on=feet look=earth

effect Creepattack2 $own
  use Thump 35 on=body

effect Creepattack3 ice
  use Shatter 40 on=body

effect Creepattack4 $own
  use Sparks 33,41,51,61,73 at=0,-50
  sound fxThud 33,41,51,61,73

effect Creepattack5 $own
  use Thump 33,49,65 at=50,-50

effect Creepattack6 $own
  use Cut 37 on=body

effect Creepspecial1 bomb
  sound fxBeep 14,24,31,36
  use BigBoom 50 at=0,-50

effect Creepdefend $own
  use Twinkle 24 at=0,-60
  sound fxMetal 24

effect Creepmagic1 $own
  use Charge 8 at=0,-60

effect Creepmagic2 $own
  use Charge 14 at=0,-80

effect Creepdie $own
  use Dust 15 look=sand size=.7
  use Boom 70 at=0,-40 size=.7
