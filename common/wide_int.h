#pragma once

// 128-bit integers for the few products of two 64-bit coordinate terms
// that the rasteriser needs exactly. __extension__ keeps -Wpedantic quiet.
__extension__ typedef unsigned __int128 u128;
__extension__ typedef __int128 i128;
