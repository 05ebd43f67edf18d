# The pixel foes' blows burst in square sparks, in their own palette, with the old handheld's beeps.

effect Pixelsattack1 $own
  use PixelHit 12 on=body
  sound fxPixel 12

effect Pixelsattack2 $own
  use PixelHit 22 on=body
  sound fxPixel 22

effect Pixelsattack3 $own
  use Bits 16 at=0,-50 size=.7
  use PixelHit 21 on=body
  sound fxPixel 21

effect Pixelsattack4 $own
  use Bits 16 at=0,-60
  use PixelHit 23 on=foes
  sound fxPixel 23

effect Pixelsattack5 $own
  use PixelHit 12,20,28 on=body size=.8
  sound fxPixel 12,20,28

effect Pixelsdie $own
  use Bits 30 at=0,-40 size=1.2
