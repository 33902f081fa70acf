#!/bin/sh
# Draws the program icon and the about picture with ImageMagick. The results are committed;
# run this only to change them.
set -eu
cd "$(dirname "$0")"

# Icon: a white clock face with a dark rim and hands at ten past ten, on a transparent ground.
icon() { # size
    s=$1
    k=$(echo "$s / 32" | bc -l)
    convert -size "${s}x${s}" xc:none \
        -fill '#1f4e8c' -draw "circle $(echo "16*$k" | bc) $(echo "16*$k" | bc) $(echo "16*$k" | bc) $(echo "1*$k" | bc)" \
        -fill white -draw "circle $(echo "16*$k" | bc) $(echo "16*$k" | bc) $(echo "16*$k" | bc) $(echo "4*$k" | bc)" \
        -stroke '#1f4e8c' -strokewidth "$(echo "2*$k" | bc)" \
        -draw "line $(echo "16*$k" | bc),$(echo "16*$k" | bc) $(echo "16*$k" | bc),$(echo "7*$k" | bc)" \
        -draw "line $(echo "16*$k" | bc),$(echo "16*$k" | bc) $(echo "22*$k" | bc),$(echo "19*$k" | bc)" \
        -stroke none -fill '#d9480f' -draw "circle $(echo "16*$k" | bc) $(echo "16*$k" | bc) $(echo "16*$k" | bc) $(echo "14.5*$k" | bc)" \
        "PNG32:$2"
}
icon 32 klemora.png
icon 64 klemora@2x.png

# About picture: 494 x 284, mid-blue with a darker band and a faint clock face on the left.
about() { # scale output
    k=$1
    w=$((494 * k)); h=$((284 * k))
    convert -size "${w}x${h}" gradient:'#2f6fb8-#1d4f91' \
        -fill '#24599f' -draw "rectangle 0 $((200 * k)) $w $h" \
        -fill none -stroke '#5d93d3' -strokewidth $((6 * k)) -draw "circle $((120 * k)),$((142 * k)) $((120 * k)),$((52 * k))" \
        -stroke '#5d93d3' -strokewidth $((8 * k)) -draw "line $((120 * k)),$((142 * k)) $((120 * k)),$((80 * k))" \
        -draw "line $((120 * k)),$((142 * k)) $((168 * k)),$((170 * k))" \
        -type TrueColor "$2"
}
about 1 BMP3:about.bmp
about 2 BMP3:about@2x.bmp
