#!/usr/bin/env bash
# Draws the main window's pictures into this folder with ImageMagick.
# Output is byte-for-byte repeatable on one machine: no metadata, no dates,
# no dithering. Run it again after changing a caption or a colour and commit
# the pictures together with the script.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")"

if command -v magick >/dev/null 2>&1; then
  IM=(magick)
else
  IM=(convert)
fi

# Fonts: the condensed DejaVu faces fit the captions best; plain DejaVu comes
# with every Debian ImageMagick; failing those, whatever sans-serif face
# fontconfig offers. Captions are shrunk to fit, so a wider face still fits.
FONT_LIST=$("${IM[@]}" -list font | awk '/^ *Font:/ {print $2}')
pick_font() {
  local pattern=$1 f
  shift
  for f in "$@"; do
    if grep -qxF -- "$f" <<<"$FONT_LIST"; then
      printf '%s' "$f"
      return
    fi
  done
  if command -v fc-match >/dev/null 2>&1; then
    fc-match -f '%{file}' "$pattern" 2>/dev/null || true
  fi
}
BOLD=$(pick_font "sans-serif:bold" DejaVu-Sans-Condensed-Bold DejaVu-Sans-Bold \
  Liberation-Sans-Narrow-Bold Liberation-Sans-Bold)
REGULAR=$(pick_font "sans-serif" DejaVu-Sans-Condensed DejaVu-Sans \
  Liberation-Sans-Narrow Liberation-Sans)

font_args() {
  if [[ -n "$1" ]]; then
    printf '%s\n' -font "$1"
  fi
}

# Largest point size not above $3 at which text $4 in font $1 is at most $2
# pixels wide (ImageMagick point sizes are pixels at its default 72 dpi).
fit_size() {
  local font=$1 max_width=$2 size=$3 text=$4 width
  local -a fa
  mapfile -t fa < <(font_args "$font")
  while :; do
    width=$("${IM[@]}" "${fa[@]}" -pointsize "$size" label:"$text" -format %w info:)
    if (( width <= max_width )) || [[ "$size" == 7 ]]; then
      printf '%s' "$size"
      return
    fi
    size=$(awk -v s="$size" 'BEGIN { s -= 0.5; if (s < 7) s = 7; print s }')
  done
}

# Category colours of the menu panels and the header colours, R,G,B.
PANEL=("220,197,145" "189,205,230" "137,166,120" "90,90,90")
HEADER=("128,0,0" "0,128,0" "0,0,128" "0,128,128")

PLAIN_BG="rgb(238,238,238)"
PLAIN_EDGE="rgb(196,196,196)"
PLAIN_TITLE="rgb(34,34,34)"
PLAIN_TEXT="rgb(78,78,78)"
ON_TITLE="rgb(255,255,255)"
ON_TEXT="rgb(236,236,236)"

# Darker shade of an R,G,B colour, for the edge of a highlighted picture.
shade() {
  awk -F, -v f="$2" '{ printf "rgb(%d,%d,%d)", $1 * f, $2 * f, $3 * f }' <<<"$1"
}

# Writes a GIF with flat colours only: no dithering, a palette of what was
# drawn, nothing but pixels in the file.
write_gif() {
  local out=$1
  shift
  "${IM[@]}" "$@" +dither -colors 64 -strip "GIF:$out"
}

# A navigation picture: category button or menu item.
#   $1 file  $2 width  $3 height  $4 category  $5 on|off  $6 title size
#   $7.. caption lines
# The first line is the bold title; further lines are regular text.
nav_picture() {
  local out=$1 w=$2 h=$3 c=$4 state=$5 title_size=$6
  shift 6
  local -a lines=("$@")
  local n=${#lines[@]}

  local bg edge bar title_fill text_fill
  if [[ "$state" == on ]]; then
    bg="rgb(${HEADER[c]})"
    edge=$(shade "${HEADER[c]}" 0.7)
    bar="rgb(${PANEL[c]})"
    title_fill=$ON_TITLE
    text_fill=$ON_TEXT
  else
    bg=$PLAIN_BG
    edge=$PLAIN_EDGE
    bar="rgb(${HEADER[c]})"
    title_fill=$PLAIN_TITLE
    text_fill=$PLAIN_TEXT
  fi

  local bar_w=4 x=13 right=18
  local max_w=$(( w - x - right ))
  local text_size=11 text_pitch=14
  local title_pitch=$(( title_size + 4 ))

  local -a draw=()
  local i size pitch font fill block=0
  for (( i = 0; i < n; i++ )); do
    if (( i == 0 )); then block=$(( block + title_pitch )); else block=$(( block + text_pitch )); fi
  done
  local y=$(( (h - block) / 2 ))
  for (( i = 0; i < n; i++ )); do
    if (( i == 0 )); then
      font=$BOLD; size=$(fit_size "$BOLD" "$max_w" "$title_size" "${lines[i]}")
      pitch=$title_pitch; fill=$title_fill
    else
      font=$REGULAR; size=$(fit_size "$REGULAR" "$max_w" "$text_size" "${lines[i]}")
      pitch=$text_pitch; fill=$text_fill
    fi
    local -a fa
    mapfile -t fa < <(font_args "$font")
    draw+=("${fa[@]}" -pointsize "$size" -fill "$fill" -annotate "+$x+$y" "${lines[i]}")
    y=$(( y + pitch ))
  done

  local -a marker=()
  if [[ "$state" == on ]]; then
    local my=$(( h / 2 ))
    marker=(-fill "$ON_TITLE" -draw "polygon $(( w - 11 )),$(( my - 4 )) $(( w - 7 )),$my $(( w - 11 )),$(( my + 4 ))")
  fi

  write_gif "$out" -size "${w}x${h}" "xc:$bg" \
    -fill "$edge" -draw "rectangle 0,$(( h - 1 )) $(( w - 1 )),$(( h - 1 ))" \
    -fill "$bar" -draw "rectangle 0,0 $(( bar_w - 1 )),$(( h - 1 ))" \
    "${marker[@]}" \
    -gravity NorthWest "${draw[@]}"
}

# Category buttons.
CATEGORY=("ENERGY" "ENVIRONMENT" "ECONOMICS" "OPTIONS")
CAT_W=180 CAT_H=32
for c in 0 1 2 3; do
  for state in on off; do
    nav_picture "${c}${state}.gif" "$CAT_W" "$CAT_H" "$c" "$state" 13 "${CATEGORY[c]}"
  done
done

# Menu items: "c i" then caption lines separated by "|".
ITEM_W=180 ITEM_H=48 ITEM_H4=72
MENU=(
  "0 0|INSULATION THICKNESS|Surface Temperatures|Condensation Control|Personnel Protection"
  "0 1|ENERGY LOSS/GAIN:|Bare & Insulated Surfaces"
  "0 2|COST OF ENERGY|Bare and Insulated Surfaces"
  "1 0|CO2, NOX & CE REDUCTION|Emission Reduction Table"
  "1 1|CO2, NOX & CE REDUCTION|Cost & Thickness Report"
  "2 0|THICKNESS CALCULATIONS|New Project"
  "2 1|THICKNESS CALCULATIONS|Previous Project"
  "3 0|GENERAL OPTIONS|Program Defaults"
  "3 1|INSULATION MATERIAL|Maintenance"
  "3 2|FUEL TYPES"
  "3 3|JACKET MATERIAL"
  "3 4|BASE METALS"
)
for entry in "${MENU[@]}"; do
  IFS='|' read -r -a parts <<<"$entry"
  read -r c i <<<"${parts[0]}"
  caption=("${parts[@]:1}")
  h=$ITEM_H
  if (( ${#caption[@]} > 2 )); then h=$ITEM_H4; fi
  for state in on off; do
    nav_picture "${c}${i}${state}.gif" "$ITEM_W" "$h" "$c" "$state" 11 "${caption[@]}"
  done
done

# Category headers: the caption on the header colour, underlined with the
# panel colour. Flat to the right so the bar can be widened with its colour.
HEAD_W=595 HEAD_H=36
for c in 0 1 2; do
  mapfile -t fa < <(font_args "$BOLD")
  "${IM[@]}" -size "${HEAD_W}x${HEAD_H}" "xc:rgb(${HEADER[c]})" \
    -fill "rgb(${PANEL[c]})" -draw "rectangle 0,$(( HEAD_H - 4 )) $(( HEAD_W - 1 )),$(( HEAD_H - 1 ))" \
    -gravity NorthWest "${fa[@]}" -pointsize 17 -fill "$ON_TITLE" \
    -annotate "+14+$(( (HEAD_H - 4 - 20) / 2 ))" "${CATEGORY[c]}" \
    -type TrueColor -strip "BMP3:${c}header.bmp"
done

# Start picture: stretched to the main panel, so only horizontal and vertical
# shapes that survive stretching; a faint drawing-sheet grid over a soft
# light gradient, and the four category colours along the foot.
BACK_W=595 BACK_H=473
MINOR="rgba(40,60,90,0.05)" MAJOR="rgba(40,60,90,0.10)"
grid=()
for (( gx = 24; gx < BACK_W; gx += 24 )); do
  if (( gx % 120 == 0 )); then grid+=(-fill "$MAJOR"); else grid+=(-fill "$MINOR"); fi
  grid+=(-draw "rectangle $gx,0 $gx,$(( BACK_H - 1 ))")
done
for (( gy = 24; gy < BACK_H; gy += 24 )); do
  if (( gy % 120 == 0 )); then grid+=(-fill "$MAJOR"); else grid+=(-fill "$MINOR"); fi
  grid+=(-draw "rectangle 0,$gy $(( BACK_W - 1 )),$gy")
done
seg=$(( (BACK_W + 3) / 4 ))
foot=()
for c in 0 1 2 3; do
  x0=$(( c * seg ))
  x1=$(( (c + 1) * seg - 1 ))
  (( x1 > BACK_W - 1 )) && x1=$(( BACK_W - 1 ))
  foot+=(-fill "rgb(${PANEL[c]})" -draw "rectangle $x0,$(( BACK_H - 10 )) $x1,$(( BACK_H - 1 ))")
done
"${IM[@]}" -size "${BACK_W}x${BACK_H}" "gradient:rgb(250,250,248)-rgb(232,234,236)" \
  "${grid[@]}" \
  "${foot[@]}" \
  -strip -density 96 -units PixelsPerInch -sampling-factor 1x1 -quality 92 \
  "JPEG:colorback.jpg"
