# The origin is between the foe's feet, and its target lies to the right.

effect Slimeattack1 $own
  use Goo 24 on=body size=.8

effect Slimeattack2 $own
  use Thump 24 on=body

effect Slimeattack3 thunder
  show Crackle 25-50 at=10,-36
  use Zaps 25,34,43 on=body

effect Slimeattack4 fire
  use Flames 25,37 on=body

effect Slimemagic1 $own
  use Twinkle 26 at=0,-70 unless=summon
  use Twinkle 12 at=0,-70 if=summon

effect Slimemagic2 thunder
  use Zaps 22 at=-46,-48 size=.6

effect Slimemagic3 holy
  show Sigil 10-66 size=.7
  use Glitter 22,40 at=0,-60
  sound fxChime 20

effect Slimespecial2 $own
  shot blob 28 in=8 on=body from=caster arc=70 size=1.6
  use Goo 28 on=body
  sound fxPop 20

effect Slimespecial3 leaf
  spray needle 35 at=0,-50 n=9 aim size=.5 reach=300~420 gravity=0
  fall needle 50,53,56 on=foes from=-150,-380 in=7 aim size=.5 area=40,30
  sound fxWhoosh 35
  sound fxStab 50,53,56

effect Slimespecial4 wood
  use Soil 20
  spike root 51-61 on=feet at=-22,0 turn=12 size=.7
  spike gnarl 56-61 on=feet at=16,4 size=.7
  use Soil 52 on=feet
  sound fxWood 54,59

effect Slimeintro $own
  spray blob 32 at=0,-6 n=6 size=.35~.55 reach=60~110
  sound fxSquelch 32

effect Slimedie $own
  use Goo 52 at=0,-10 size=.7

effect BigSlimeattack1 $own
  use Goo 28 on=body size=1.4

effect BigSlimeattack4 fire
  use Flames 29,35 on=body size=1.3

effect BigSlimeattack2 $own
  use Dust 25 look=sand size=1.5
  use Rubble 26 on=foefeet look=earth size=.7

effect BigSlimeattack3 $own
  use Dust 25,46 look=sand size=1.5
  use Rubble 26,47 on=foefeet look=earth size=.7

effect BigSlimeattack5 choc
  shot blob 30 in=4 on=body from=caster size=2
  sound fxWhoosh 25

effect BigSlimeattack6 sand
  use Dust 25 size=1.6
  use Rubble 26 on=foefeet size=.7
  use Rubble 65 size=2.2
  sound fxFall 54
  sound fxBigBoom 65

effect BigSlimemagic1 $own
  use Charge 14 at=0,-80 size=1.4

effect BigSlimemagic2 fire
  use Flames 32,42,51 at=0,-150

effect BigSlimemagic3 ice
  use Glitter 14,30 at=0,-130 size=1.4
  sound fxIce 44

effect BigSlimespecial1 leaf
  spray needle 32,36 at=0,-110 n=12 aim size=.6 reach=340~480 gravity=0
  fall needle 43,47,51,55,59 on=foes from=-150,-380 in=7 aim size=.6 area=40,30
  sound fxWhoosh 32

effect BigSlimespecial2 ice
  shot puff 42,46 in=12 on=foes from=caster n=3 over=4 area=40,40 size=1.8 alpha=.8 then=80,0
  shot flake 42,46 in=12 on=foes from=caster n=4 over=4 area=60,60 spin=12 then=80,0
  use Shatter 44 on=foes size=.7
  sound fxGale 31

effect BigSlimespecial3 smoke
  shot puff 35,39 in=11 on=foes from=caster n=3 over=4 area=40,40 size=2 alpha=.85
  use Smoke 36 on=foes
  sound fxDark 24

effect BigSlimespecial4 water
  shot drop 44,48,52 in=10 on=foes from=caster n=3 area=30,30 arc=90 aim size=1.8
  use Droplets 44,48,52 on=foes size=.8

effect BigSlimespecial5 wood
  use Rubble 30 look=earth size=1.5
  spike root 62-83 on=foefeet n=3 over=10 step=30,0 fan=14 size=.8
  use Soil 62,70,78 on=foefeet

effect BigSlimespecial6 choc
  spray blob 38 at=0,-140 n=12 size=1~1.8 reach=260~380
  sound fxSquelch 38

effect BigSlimeintro $own
  use Dust 62 look=sand size=1.6
  sound fxSquelch 62

effect BigSlimedie $own
  use Goo 67 at=0,-24 size=1.8
