import { describe, expect, it } from 'vitest';
import { aiMessagePatterns, compileAiPattern, isRuntimeIncompleteMessage, localizeAiWith } from './aiMessages.js';
import { messageTables } from '$lib/i18n/tables.js';
import { lookup, translate } from '$lib/i18n/format.js';

const german = (key, params) => translate(messageTables, 'de', 'en', key, params);
const fallback = (e) => `fallback: ${e?.message ?? e}`;
const inGerman = (text) => localizeAiWith(text, german, 'de', fallback);

describe('localizing back-end AI messages', () => {
  it('leaves every text unchanged in English', () => {
    for (const text of ['Claude connected: hi', 'Ollama is already running', 'some other failure']) {
      expect(localizeAiWith(new Error(text), german, 'en', fallback)).toBe(text);
    }
  });

  it.each([
    ['Claude connected: hi', 'Claude verbunden: hi'],
    ['Built-in engine connected: Hello there', 'Integrierte Engine verbunden: Hello there'],
    ['Ollama is already running', 'Ollama läuft bereits'],
    ["Model 'qwen2.5:7b' is ready", 'Modell „qwen2.5:7b“ ist bereit'],
    [
      'Privacy mode is set to Strict / Air-Gapped, which does not permit Anthropic Claude. Choose a local model, or change the privacy mode in AI settings.',
      'Der Datenschutzmodus ist auf Strikt / Air-Gapped gesetzt und erlaubt Anthropic Claude nicht. Wählen Sie ein lokales Modell oder ändern Sie den Datenschutzmodus in den KI-Einstellungen.'
    ],
    [
      'Privacy mode is set to Enhanced, which does not permit Local LLM. Choose a local model, or change the privacy mode in AI settings.',
      'Der Datenschutzmodus ist auf Erweitert gesetzt und erlaubt Lokales LLM nicht. Wählen Sie ein lokales Modell oder ändern Sie den Datenschutzmodus in den KI-Einstellungen.'
    ],
    ['The download ended early (10 of 200 bytes). Try again.', 'Der Download endete vorzeitig (10 von 200 Bytes). Versuchen Sie es erneut.'],
    [
      "The download ran past the model's expected size of 600000 bytes and was discarded. The file on the server has probably changed since this version of the application listed it.",
      'Der Download überschritt die erwartete Größe des Modells von 600000 Bytes und wurde verworfen. Die Datei auf dem Server hat sich wahrscheinlich geändert, seit diese Version der Anwendung sie aufgenommen hat.'
    ],
    [
      "The downloaded file is not a GGUF model and was discarded. Try again; if it keeps failing, the server is sending something else in its place, e.g. a proxy's error page.",
      'Die heruntergeladene Datei ist kein GGUF-Modell und wurde verworfen. Versuchen Sie es erneut; schlägt es weiter fehl, sendet der Server an ihrer Stelle etwas anderes, etwa die Fehlerseite eines Proxys.'
    ],
    [
      'The engine build "linux-vulkan" has no pinned SHA-256 digest in this version of the application, so the download could not be verified and will not be installed. The installed engine was left unchanged.',
      'Für die Engine-Version „linux-vulkan“ ist in dieser Version der Anwendung kein SHA-256-Prüfwert hinterlegt. Der Download ließ sich daher nicht prüfen und wird nicht installiert. Die installierte Engine blieb unverändert.'
    ],
    ['The engine build "win-arm" is not one this application can install.', 'Die Engine-Version „win-arm“ kann diese Anwendung nicht installieren.'],
    [
      'The NVIDIA CUDA runtime has no pinned SHA-256 digest in this version of the application, so it could not be verified and was not installed.',
      'Für die NVIDIA-CUDA-Laufzeit ist in dieser Version der Anwendung kein SHA-256-Prüfwert hinterlegt. Sie ließ sich daher nicht prüfen und wurde nicht installiert.'
    ],
    [
      'proxy: The download ended early (5 of 9 bytes). Try again.',
      'fallback: proxy: The download ended early (5 of 9 bytes). Try again.'
    ],
    [
      'Not enough free disk space to repair the engine: about 700 MB is needed in /x, and 12 MB is free. Free some space, then try again.',
      'Nicht genug freier Speicherplatz für die Reparatur der Engine: In /x werden etwa 700 MB benötigt, frei sind 12 MB. Geben Sie Speicherplatz frei und versuchen Sie es erneut.'
    ],
    [
      'NVIDIA CUDA runtime installation is incomplete; required runtime DLLs are missing. The installed engine was left unchanged.',
      'Die Installation der NVIDIA-CUDA-Laufzeit ist unvollständig; benötigte Laufzeit-DLLs fehlen. Die installierte Engine blieb unverändert.'
    ],
    [
      'NVIDIA CUDA runtime installation is incomplete; required runtime DLLs are missing.',
      'Die Installation der NVIDIA-CUDA-Laufzeit ist unvollständig; benötigte Laufzeit-DLLs fehlen.'
    ],
    [
      'Secret Service is not available: no session bus. Turn on session-only keys to enter credentials for this run without storing them.',
      'Secret Service ist nicht verfügbar: no session bus. Schalten Sie „Schlüssel nur für diese Sitzung“ ein, um Zugangsdaten für diesen Lauf einzugeben, ohne sie zu speichern.'
    ],
    [
      'No Secret Service is running, so provider keys are kept in /home/a/.local/share/quarivent/credentials.json, which only this user can read but which is not encrypted. Start a keyring (for example GNOME Keyring or KeePassXC) to keep them encrypted, or turn on session-only keys to keep them in memory for this run only.',
      'Es läuft kein Secret Service, daher werden die Anbieterschlüssel in /home/a/.local/share/quarivent/credentials.json aufbewahrt: nur für diesen Benutzer lesbar, aber nicht verschlüsselt. Starten Sie einen Schlüsselbund (zum Beispiel GNOME Keyring oder KeePassXC), um sie verschlüsselt aufzubewahren, oder schalten Sie „Schlüssel nur für diese Sitzung“ ein, um sie nur für diesen Lauf im Arbeitsspeicher zu halten.'
    ]
  ])('%s', (text, expected) => {
    expect(inGerman(text)).toBe(expected);
  });

  it('chooses the kept-actions form, singular or plural, from the captured count', () => {
    const tail = '\n\nStart a new chat to continue, or ask for fewer populations at a time.';
    const head = "I stopped because this conversation filled the local model's context window.";
    const kept = (n) => `${head} The ${n} action(s) I proposed along the way are unaffected and still awaiting your approval.${tail}`;
    expect(inGerman(`${head}${tail}`)).not.toMatch(/Aktion/);
    expect(inGerman(`${head}${tail}`)).toMatch(/^Ich habe aufgehört, weil/);
    expect(inGerman(kept(1))).toContain('Die 1 Aktion, die ich dabei vorgeschlagen habe, bleibt');
    expect(inGerman(kept(3))).toContain('Die 3 Aktionen, die ich dabei vorgeschlagen habe, bleiben');
  });

  it('shows missing markers as a German "or" list, and needs the markers repeated exactly', () => {
    const single = (a, c) =>
      `This file has no separate ${a} channel, so I can't gate a population defined by ${a}. I stopped rather than use another channel in its place.\n\nIf a channel does carry ${c}, name it with Edit Parameter Names; otherwise ask for a gate this panel can support.`;
    expect(inGerman(single('CD3, CD4 or CD8', 'CD3, CD4 or CD8'))).toMatch(/^Diese Datei hat keinen eigenen CD3, CD4 oder CD8-Kanal/);
    expect(inGerman(single('CD3', 'CD19'))).toBe(`fallback: ${single('CD3', 'CD19')}`);
  });

  it('matches whole texts only, and counts only as digits', () => {
    expect(inGerman('Error: Claude connected: hi')).toBe('fallback: Error: Claude connected: hi');
    expect(inGerman('Gemini connected: hi')).toBe('fallback: Gemini connected: hi');
    expect(inGerman('The download ended early (ten of 200 bytes). Try again.')).toMatch(/^fallback: /);
    expect(inGerman(new Error('a failure no pattern knows'))).toBe('fallback: a failure no pattern knows');
  });

  it('has a German text for every key the table can choose', () => {
    const missing = [];
    for (const entry of aiMessagePatterns) {
      for (const key of entry.keys) {
        const de = lookup(messageTables.de, key);
        const en = lookup(messageTables.en, key);
        if (!de || !en) missing.push(key);
        const deText = typeof de === 'string' ? de : de?.other;
        // every placeholder of the pattern that the key can use survives translation
        const wanted = (typeof en === 'string' ? en : en?.other ?? '').match(/\{[a-zA-Z]+\}/g) ?? [];
        for (const p of new Set(wanted)) if (!deText?.includes(p)) missing.push(`${key} ${p}`);
      }
    }
    expect(missing).toEqual([]);
  });

  it('gives English texts equal to the back-end sentences they stand for', () => {
    const english = (key, params) => translate(messageTables, 'en', 'en', key, params);
    const samples = [
      'Ollama started successfully',
      'The downloaded file failed its integrity check (SHA-256) and was discarded. Try again; if it keeps failing, the download is being altered in transit, e.g. by a proxy.',
      'I stopped after 4 attempts to place a gate. Each one was refused because its boundaries were typed in by the model instead of measured from this file by Quarivent\'s gating tools, so none of them were created. The 2 action(s) proposed earlier in this conversation are unaffected and still awaiting your approval.\n\nAsk again naming the population, so the measuring tools are used, or draw the gate directly on the plot.'
    ];
    for (const text of samples) expect(localizeAiWith(text, english, 'fr', fallback)).toBe(text);
  });

  it('compiles a repeated placeholder as the same text', () => {
    const re = compileAiPattern('{markers} and again {markers}');
    expect(re.test('CD4 and again CD4')).toBe(true);
    expect(re.test('CD4 and again CD8')).toBe(false);
  });

  it('recognises the missing-runtime message by its opening sentence', () => {
    expect(isRuntimeIncompleteMessage(new Error('The NVIDIA CUDA engine is missing its NVIDIA runtime files, so it cannot use the GPU. It was not started…'))).toBe(true);
    expect(isRuntimeIncompleteMessage('The engine is missing')).toBe(false);
  });

  // A model without a digest now downloads (checked by size and format), so
  // the old refusal is no longer sent and no language keeps a text for it.
  it('keeps no pattern or text for the old refusal of models without a digest', () => {
    const old =
      'Qwen 2.5 7B cannot be downloaded: this version of the application has no pinned SHA-256 digest for it, so the file could not be verified. Use a version that pins it, or add the model file to the models folder yourself.';
    expect(aiMessagePatterns.filter((p) => p.regex.test(old)).map((p) => p.keys)).toEqual([]);
    const kept = Object.entries(messageTables).filter(
      ([, table]) => lookup(table, 'aiSettings.backend.modelUnpinned') !== undefined
    );
    expect(kept.map(([lang]) => lang)).toEqual([]);
    expect(Object.keys(messageTables).length).toBeGreaterThanOrEqual(16);
  });
});
