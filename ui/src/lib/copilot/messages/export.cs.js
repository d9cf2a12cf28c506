// Texts of the conversation export dialog (Czech).
export default {
  conversationExport: {
    title: 'Exportovat rozhovor',
    contains: 'Soubor .zip bude obsahovat:',
    conversationJson: 'Každou zprávu, každé volání nástroje s argumenty a výsledkem, navržené kroky a co jste s nimi udělali, poskytovatele a model, časy a spotřebu tokenů.',
    transcriptMd: 'Stejný rozhovor v podobě čitelné pro člověka.',
    figures: {
      one: '{count} obrázek, který Copilot v tomto rozhovoru vytvořil.',
      few: '{count} obrázky, které Copilot v tomto rozhovoru vytvořil.',
      many: '{count} obrázku, které Copilot v tomto rozhovoru vytvořil.',
      other: '{count} obrázků, které Copilot v tomto rozhovoru vytvořil.'
    },
    neverIncluded: 'Nikdy se nezahrnují: data událostí, API klíče ani jiné přihlašovací údaje.',
    replaceNames: 'Nahradit názvy souborů a cesty ke složkám zástupnými texty',
    replaceHint: 'Například {file} a {folder}, v celém exportu stejné.',
    nothingUploaded: 'Nic se nenahrává. Sami zvolíte, kam se uloží a komu ho pošlete.',
    cancel: 'Zrušit',
    save: 'Uložit…',
    zipFilter: 'Archiv ZIP',
    failureTitle: 'Export rozhovoru',
    saved: 'Rozhovor byl uložen jako {file}.',
    menuEntry: 'Exportovat rozhovor…'
  }
};
