effect Dollattack2 none
  use Thump 33 on=body

effect Dollmagic1 holy
  use Twinkle 13 at=20,-140 size=.7

effect Dollmagic2 $own
  use Charge 9 at=24,-130 size=.6

effect Dollmagic3 smoke
  use Smoke 26 at=30,-120 size=.4
  show comet 26-38 at=30,-120>70,-460:in turn=-84 size=.5 look=red
  sound fxPop 26

effect Dollmagic4 pink
  aura note,heart 6-38 n=6 life=14 at=0,-110 area=50,20 by=0,-50 size=.7

effect Dollmagic5 $own
  slash claws 34 at=50,-70 size=.8
  sound fxMeow 28

effect Dollmagic6 none
  sound fxWhoosh 44

effect Dollhit2 white
  burst puff 2 at=0,-55 n=4 reach=40~80 gravity=30 size=.3~.5 out=16

effect Dolldie white
  burst puff 2,13 at=-10,-45 n=7 reach=50~110 gravity=40 size=.3~.6 out=20
