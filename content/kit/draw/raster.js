// SVG to pixels and to picture files. A change here renders every picture again.
import { Resvg } from '@resvg/resvg-js';
import jpeg from 'jpeg-js';
import { PNG } from 'pngjs';

const JPEG_QUALITY = 88;

/** The size of the picture in the view, as the drawing gave it. */
export function viewSize(svg) {
  return svg
    .match(/data-size="(\d+) (\d+)"/)
    .slice(1)
    .map(Number);
}

/**
 * RGBA rows from the top, not premultiplied, with `density` pixels to a unit of the drawing. Only the top left
 * corner given by `data-size` is kept.
 */
export function renderPixels(svg, background, density = 1) {
  const [width, height] = viewSize(svg).map((length) => length * density);
  const fitTo = { mode: 'zoom', value: density };
  const sheet = new Resvg(svg, { background, fitTo, font: { loadSystemFonts: false } }).render();
  const { pixels } = sheet;
  const stride = sheet.width * 4;
  const data = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; y++) pixels.copy(data, y * width * 4, y * stride, y * stride + width * 4);
  for (let i = 0; i < data.length; i += 4) {
    const alpha = data[i + 3];
    if (alpha === 0 || alpha === 255) continue;
    for (let channel = i; channel < i + 3; channel++) {
      data[channel] = Math.min(255, Math.round((data[channel] * 255) / alpha));
    }
  }
  return { width, height, data };
}

/** Half the size, rounded up; each colour counts as much as it is opaque. */
export function halvePixels({ width, height, data }) {
  const half = { width: Math.ceil(width / 2), height: Math.ceil(height / 2) };
  half.data = Buffer.alloc(half.width * half.height * 4);
  for (let y = 0; y < half.height; y++) {
    const rows = [2 * y, Math.min(2 * y + 1, height - 1)];
    for (let x = 0; x < half.width; x++) {
      const columns = [2 * x, Math.min(2 * x + 1, width - 1)];
      const starts = rows.flatMap((row) => columns.map((column) => (row * width + column) * 4));
      const alpha = starts.reduce((sum, start) => sum + data[start + 3], 0);
      const out = (y * half.width + x) * 4;
      if (alpha === 0) continue;
      for (let channel = 0; channel < 3; channel++) {
        const weighted = starts.reduce((sum, start) => sum + data[start + channel] * data[start + 3], 0);
        half.data[out + channel] = Math.floor(weighted / alpha);
      }
      half.data[out + 3] = Math.floor((alpha + 2) / 4);
    }
  }
  return half;
}

function encode(pixels, extension) {
  if (extension === '.jpg') return jpeg.encode(pixels, JPEG_QUALITY).data;
  // Without a row filter, flat art like ours decodes in less than half the time and is no larger.
  return PNG.sync.write(pixels, { filterType: 0, deflateLevel: 6, deflateStrategy: 0 });
}

/** The bytes of a '.png' or '.jpg' file. */
export function encodePicture(svg, extension, density = 1) {
  return encode(renderPixels(svg, extension === '.jpg' ? 'white' : undefined, density), extension);
}

/** The bytes of the file and of the file at half its size, for small windows. */
export function encodePictureAndHalf(svg, extension, density) {
  const pixels = renderPixels(svg, extension === '.jpg' ? 'white' : undefined, density);
  return [encode(pixels, extension), encode(halvePixels(pixels), extension)];
}
