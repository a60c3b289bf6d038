// Builds every picture, sound, map and text: node build.js [--out DIR] [FILTER...]
import path from 'node:path';
import { parseArgs } from 'node:util';
import { build } from './builder/build.js';
import { BUILD_DIR, CONTENT_DIR } from './builder/sources.js';

try {
  const { values, positionals } = parseArgs({ options: { out: { type: 'string' } }, allowPositionals: true });
  const { files, texts, rendered } = await build({
    root: CONTENT_DIR,
    out: path.resolve(values.out ?? path.join(BUILD_DIR, 'assets')),
    cacheDir: path.resolve(process.env.PARK_CONTENT_CACHE || path.join(BUILD_DIR, 'content-cache')),
    filters: positionals,
    onProgress: progressPrinter(),
  });
  console.log(`content: ${files} files and ${texts} texts, ${rendered} rendered anew`);
} catch (error) {
  console.error(`content: ${error.message}`);
  process.exitCode = 1;
}

function progressPrinter() {
  let lastPrinted = Date.now();
  return ({ modules, modulesDone, queued, rendered }) => {
    if (Date.now() - lastPrinted < 3000) return;
    lastPrinted = Date.now();
    console.log(`content: ${modulesDone} of ${modules} modules, ${rendered} of ${queued} files rendered`);
  };
}
