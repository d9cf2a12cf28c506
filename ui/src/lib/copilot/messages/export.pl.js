// Teksty okna eksportu rozmowy (polski).
export default {
  conversationExport: {
    title: 'Eksportuj rozmowę',
    contains: 'Plik .zip będzie zawierał:',
    conversationJson: 'Każdą wiadomość, każde wywołanie narzędzia z argumentami i wynikiem, proponowane kroki i to, co z nimi zrobiono, dostawcę i model, czasy oraz zużycie tokenów.',
    transcriptMd: 'Tę samą rozmowę w formie czytelnej dla człowieka.',
    figures: {
      one: '{count} rycinę zbudowaną przez Copilot w tej rozmowie.',
      few: '{count} ryciny zbudowane przez Copilot w tej rozmowie.',
      many: '{count} rycin zbudowanych przez Copilot w tej rozmowie.',
      other: '{count} ryciny zbudowanej przez Copilot w tej rozmowie.'
    },
    neverIncluded: 'Nigdy nie są dołączane: dane zdarzeń, klucze API ani inne poświadczenia.',
    replaceNames: 'Zastąp nazwy plików i ścieżki folderów symbolami zastępczymi',
    replaceHint: 'Takimi jak {file} i {folder}, jednakowymi w całym eksporcie.',
    nothingUploaded: 'Nic nie jest wysyłane. To Ty wybierasz, gdzie zapisać plik i komu go wysłać.',
    cancel: 'Anuluj',
    save: 'Zapisz…',
    zipFilter: 'Archiwum zip',
    failureTitle: 'Eksport rozmowy',
    saved: 'Rozmowę zapisano jako {file}.',
    menuEntry: 'Eksportuj rozmowę…'
  }
};
