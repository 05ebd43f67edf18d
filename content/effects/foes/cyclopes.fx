effect Cyclopsattack1 none
  use Thump 43,47,52 on=body size=1.6
  sound fxThud 11,21,30,40,74,84

effect Cyclopsattack2 sand
  use Thump 52 on=body size=2.3
  sound fxThud 11,21,30,40
  sound fxWhoosh 48

effect Cyclopsattack3 $own
  use Rubble 49 at=190,0 size=1.5
  ring ring 49 at=190,0 size=5,1.6 out=12
  sound fxThud 10,20,29,39,73,83
  sound fxRumble 49

effect Cyclopsattack4 ice
  aura flake 16-42 at=40,-150 area=260,120 n=14 life=12 by=0,-50
  use Thump 42,47 on=body size=1.6
  sound fxThud 11,21,30,40,70,80

effect Cyclopsattack5 fire
  aura flame 16-42 at=40,-150 area=260,120 n=14 life=12 by=0,-70
  use Thump 42,47 on=body size=1.6
  sound fxThud 11,21,30,40,70,80

effect Cyclopsmagic1 $own
  use Dust 22 at=60,0 size=1.5
  ring ring 22,26 at=50,0 size=8,2 out=14
  sound fxRumble 22

effect Cyclopsmagic2 fire
  aura flame 6-30 at=0,-120 area=300,200 n=18 life=12 by=0,-110 size=1.2
  ring ring 19 at=0,-160 size=6 out=12
  sound fxCharge 4

effect Cyclopsmagic3 ice
  gather flake 8-26 at=0,-290 n=16 reach=190
  ring ring 30 at=190,-120 size=4 out=9
  sound fxCharge 4

effect Cyclopsspecial1 sand
  use Dust 57 size=1.3
  sound fxThud 13,22,30,37,57
  sound fxWhoosh 70

effect Cyclopsspecial2 bomb
  shot bomb 37 in=8 at=220,-620 from=-200,320 n=3 step=70,20 spin=20 size=.7
  fall bomb 47,50,53 in=7 on=foes from=60,-460 spin=20 size=.55
  sound fxWhoosh 27
  sound fxFall 36

effect Cyclopsintro sand
  use Dust 80 size=1.4
  ring ring 92,96,100 at=70,-200 size=4.5 out=10
  sound fxThud 43,52,60,70,80
  sound fxRumble 91

effect Cyclopsflee sand
  sound fxThud 17,27,38,48

effect Cyclopsdie sand
  use Dust 16,108 size=2
  storm star 20-100 at=40,-270 radius=70,16 orbit=7 n=4 look=gold size=.6
  sound fxRumble 16,108
