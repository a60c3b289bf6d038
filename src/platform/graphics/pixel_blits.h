#pragma once

#include <span>
#include <vector>

#include <SDL.h>

#include "engine/core/color.h"

namespace park {

/// Without a GPU the canvas draws pictures itself, one to one: SDL's software renderer copies and blends
/// pixels several times more slowly than these do. Pictures and targets keep a pixel in 32 bits, alpha in the
/// top byte, then red, green and blue; a target's top byte is unused, or alpha, and is left opaque.
///
/// Each draws the part `from` of `source` with its top left at `to` in `target`, within `clip`, which is in
/// the target's pixels.

/// Where a row of pixels may not be clear: from column `first` up to `end`. A picture that is mostly clear,
/// as a turned one is, keeps one for each of its rows, so that the clear parts are passed over.
struct Run {
  int first = 0;
  int end = 0;
};

/// The run of each row of `pixels`.
std::vector<Run> runsOf(const SDL_Surface& pixels);

/// Copies the pixels as they are, as for the opaque parts of pictures.
void copyPixels(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, SDL_Point to,
                const SDL_Rect& clip);

/// Blends the pixels over the target by their alpha, having multiplied each by `tint`; only within `runs`,
/// if the source has them.
void blendPixels(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, SDL_Point to,
                 const SDL_Rect& clip, Color tint = kWhite, std::span<const Run> runs = {});

/// Fills `rect` of the target with `colour`, blended by its alpha.
void fillPixels(SDL_Surface& target, const SDL_Rect& rect, Color colour);

/// Fills the whole of `target` with the part `from` of `source`, stretched smoothly: each pixel mixes the
/// four nearest to where its centre falls. Each byte of a pixel is stretched alone, whatever it holds; with
/// `swapped`, the first and the third then change places, as from pixels kept red first to ours. Where the
/// source has `runs`, only what they reach is stretched, the rest made clear, and the target's are kept in
/// `targetRuns`.
void stretchPixels(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, bool swapped = false,
                   std::span<const Run> runs = {}, std::vector<Run>* targetRuns = nullptr);

/// Blends the part `from` of `source`, stretched smoothly to `width` x `height` with its top left at `to`,
/// over the target within `clip`, as stretchPixels into a picture of that size and then blendPixels would,
/// without keeping the stretched pixels; only what the source's `runs` reach, if it has them.
void stretchBlendPixels(const SDL_Surface& source, const SDL_Rect& from, int width, int height,
                        SDL_Surface& target, SDL_Point to, const SDL_Rect& clip, Color tint = kWhite,
                        bool swapped = false, std::span<const Run> runs = {});

/// Fills the triangles of `vertices`, three corners each, with the nearest pixels of `picture`, or with white
/// where there is none, each multiplied by the colour that the corners' colours give where it lies, and
/// blended by its alpha. Positions are in the target's pixels, shifted by `offset`, and taken to the nearest
/// whole one; points of the picture run from 0 to 1. A pixel is filled where its centre lies inside a
/// triangle, and on an edge that two triangles share by exactly one of them.
void warpPixels(const SDL_Surface* picture, std::span<const SDL_Vertex> vertices, SDL_Surface& target,
                SDL_Point offset, const SDL_Rect& clip);

/// Whether a surface keeps its pixels as these draw them.
bool drawsDirectly(const SDL_Surface& surface);

}  // namespace park
