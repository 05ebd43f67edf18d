effect Catattack1 none
  use Thump 27 on=body

effect Catattack2 steel
  use Cut 25,45 on=body size=.8
  use Cut 36 on=body size=.8 turn=90

effect Catattack3 steel
  use Cut 23 on=body size=.8

effect Catattack4 bomb
  use Muzzle 28 at=70,-38

effect Catattack5 none
  sound fxWhoosh 17

effect Catattack6 steel
  burst puff 9 at=0,-45 n=8 reach=25~65 look=smoke out=9 fade=1,5
  burst puff 39 at=45,-120 n=8 reach=25~65 look=smoke out=8 fade=1,5
  use Cut 31 on=body

effect Catmagic1 holy
  use Twinkle 23 at=40,-90

effect Catmagic2 violet
  use Twinkle 15 at=56,-50

effect Catmagic3 smoke
  use Twinkle 21 at=40,-80

effect Catspecial1 bomb
  use Boom 25 at=10,-50

effect Catspecial2 bomb
  use BigBoom 25 at=10,-50 size=.8

effect Catdefend steel
  ring ring 17 at=14,-30
  sound fxMetal 17

effect Catdefend2 bone
  use Boost 23 at=0,-40
  sound fxWood 12,16,20
