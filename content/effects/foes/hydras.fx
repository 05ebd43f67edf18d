effect Wyrmattack1 none
  use Thump 19 on=body

effect Wyrmattack2 none
  use Thump 19,26,33 on=body

effect Wyrmattack4 white
  use Cut 18,25,32 on=body turn=0~120

effect Wyrmmagic1 $own
  use Charge 12 at=10,-250 size=1.2
  ring ring 27,33 at=10,-250 size=3

effect Wyrmmagic2 dark
  aura skull 8-34 n=6 life=14 at=10,-190 area=70,50 by=0,-50 size=.7
  sound fxDark 26

effect Wyrmspecial1 smoke
  burst puff 23-44 life=9 at=150,-115 dir=-12~18 reach=320~480 n=26 size=1~1.8 fade=1,3
  use Smoke 28 on=foes size=1.3
  sound fxGale 24

effect Wyrmspecial2 fire
  burst flame,blast 24-45 life=9 at=150,-115 dir=-12~18 reach=320~480 n=28 size=.7~1.3 fade=1,3
  sound fxBlaze 25

effect Wyrmspecial3 lava
  use Charge 10 at=30,-190 size=1.6
  burst lavarock,flame,blast 24-45 life=9 at=150,-115 dir=-12~18 reach=320~480 n=30 size=.8~1.4 spin=14 fade=1,3
  use Boom 29 on=foes
  sound fxBlaze 25

effect Wyrmspecial4 ice
  burst wisp,flake 27-45 life=9 at=150,-115 dir=-12~18 reach=320~480 n=28 size=.9~1.5 fade=1,3
  sound fxGale 27

effect Wyrmspecial5 ice
  use Charge 22 at=10,-230 size=1.2
  burst shard 40-56 life=9 at=150,-115 dir=-12~18 reach=320~480 n=8 size=2.2 aim fade=1,3
  sound fxIce 41

effect Wyrmspecial6 white
  burst wisp,confetti 27-45 life=9 at=150,-115 dir=-12~18 reach=320~480 n=28 size=.9~1.5 fade=1,3
  sound fxGale 27

effect Wyrmintro earth
  use Rubble 35 size=1.6

effect Wyrmhit3 $own
  burst shard 2 at=14,-175 n=10 reach=60~130 gravity=50 aim
  use Smoke 33 at=-90,-20 size=.8
  use Twinkle 40 at=24,-195

effect Wyrmdie sand
  use Dust 15 at=110,0 size=1.8

effect Wyrmflee earth
  use Soil 20 size=1.6
