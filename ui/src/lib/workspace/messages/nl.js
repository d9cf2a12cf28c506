// Teksten van werkruimtebestanden: opslaan, openen, herstel, nieuwere versies en
// ontbrekende bestanden (Nederlands).
export default {
  shape: {
    notObject: 'het is geen JSON-object',
    noVersion: 'het heeft geen geldig versienummer',
    noFileList: 'het heeft geen bestandenlijst',
    fileListMalformed: 'de bestandenlijst is misvormd',
    activeFileMalformed: 'het actieve bestand is misvormd',
    noGateList: 'het heeft geen gatelijst',
    groupsMalformed: 'de groepen zijn misvormd',
    labelSetsMalformed: 'de labelpopulaties zijn misvormd'
  },
  newerVersion: {
    titleNamed: 'Deze werkruimte is opgeslagen door een nieuwere versie van Quarivent FCS ({version}).',
    title: 'Deze werkruimte is opgeslagen door een nieuwere versie van Quarivent FCS.',
    body: 'Bestanden, gates en statistieken openen normaal. Instellingen van de nieuwere versie die deze versie niet kent, worden hier niet getoond, maar blijven in het bestand bewaard en zijn in de nieuwere versie weer aanwezig.',
    notShown: 'Niet getoond in deze versie: {fields}.',
    nothingUnknown: 'Deze versie kent alle instellingen erin.',
    unknownGates: {
      one: '{count} gate is van een soort die deze versie niet heeft, dus hij kan hier niet worden geteld: {names}. Hij blijft in het bestand bewaard.',
      other: '{count} gates zijn van een soort die deze versie niet heeft, dus ze kunnen hier niet worden geteld: {names}. Ze blijven in het bestand bewaard.'
    },
    updateNow: 'Nu bijwerken',
    openAnyway: 'Toch openen',
    hint: 'Geopend uit een nieuwere versie',
    hintTip:
      'Deze werkruimte is opgeslagen door een nieuwere versie van Quarivent FCS. Instellingen die deze versie niet kent, blijven bewaard, en bij opslaan worden ze ongewijzigd teruggeschreven.'
  },
  persistence: {
    fileFilter: 'Quarivent-werkruimte',
    saveMenu: 'Werkruimte opslaan',
    loadMenu: 'Werkruimte laden…',
    recentMenu: 'Recente werkruimten',
    clearRecent: 'Wissen',
    saveTip: 'Werkruimte opslaan (Ctrl+S)',
    loadTip: 'Werkruimte openen (Ctrl+Shift+O)',
    missingOnSaveTitle: 'Ontbrekende bestanden',
    missingOnSaveBody: {
      one: '{count} bestand in deze werkruimte is niet gevonden: {names}.\n\nNu opslaan verwijdert het, met de groepen, naam en compensatie, uit het werkruimtebestand. Gebruik eerst Zoeken om het te vinden, of sla toch op.',
      other:
        '{count} bestanden in deze werkruimte zijn niet gevonden: {names}.\n\nNu opslaan verwijdert ze, met hun groepen, namen en compensatie, uit het werkruimtebestand. Gebruik eerst Zoeken om ze te vinden, of sla toch op.'
    },
    saveAnyway: 'Toch opslaan',
    saveBeforeOpening: 'Huidige werkruimte opslaan voordat u een andere opent?',
    couldNotOpen: 'Kon {name} niet openen: {error}',
    notUsable: 'Dit is geen bruikbaar werkruimtebestand: {problem}.',
    recoverTitle: 'Niet-opgeslagen wijzigingen herstellen?',
    recoverBody:
      'Deze werkruimte heeft niet-opgeslagen wijzigingen van {when}, hersteld uit een automatische opslag.\n\nDe herstelde versie openen in plaats van de laatst opgeslagen versie?',
    restoreTitle: 'Niet-opgeslagen analyse herstellen?',
    restoreBody: 'Quarivent FCS is afgesloten met niet-opgeslagen werk van {when} ({files}, {gates}).\n\nHerstellen? Kiest u Nee, dan wordt het verwijderd.',
    earlierSession: 'een eerdere sessie',
    files: { one: '{count} bestand', other: '{count} bestanden' },
    gates: { one: '{count} gate', other: '{count} gates' },
    unsavedTitle: 'Niet-opgeslagen wijzigingen',
    save: 'Opslaan',
    dontSave: 'Niet opslaan',
    labelsNotSaved: 'De werkruimte is opgeslagen, maar geïmporteerde labelpopulaties konden er niet mee worden bewaard.',
    labelFileNotOpen: '{source}: het bestand ervan ({path}) is niet geopend',
    unknownPath: 'onbekend',
    labelsNotRestored: 'Sommige geïmporteerde labelpopulaties konden niet worden hersteld: {problems}',
    gatesKept: 'Deze gates konden niet worden gelezen en worden dus niet getoond; ze blijven ongewijzigd in het bestand: {names}',
    axesNotKept: 'De plot toonde {channels}, berekende kolommen die een werkruimte niet bewaart; hij toont nu de eerste twee parameters van het bestand. Voer UMAP opnieuw uit om de inbedding te zien.',
    filesNotOpened: { one: 'Kon {count} bestand niet openen: {names}', other: 'Kon {count} bestanden niet openen: {names}' },
    autoSaveFailed:
      'Automatisch opslaan van niet-opgeslagen werk mislukt ({error}). Herstelkopieën gaan nu naar de gegevensmap van de toepassing.',
    autoSaveFallbackFailed: 'Automatisch opslaan van niet-opgeslagen werk mislukt ({error}). Sla de werkruimte op om uw wijzigingen te bewaren.',
    snapshotUnreadable: 'Een automatische herstelkopie kon niet worden gelezen ({error}). Hij blijft bewaard en wordt bij de volgende start opnieuw aangeboden.',
    snapshotSetAside: 'Een automatische herstelkopie kon niet worden gebruikt ({error}). Hij is bewaard als {path}.',
    dismiss: 'Verbergen'
  },
  missingFiles: {
    title: 'Ontbrekende bestanden ({count})',
    dismiss: 'Verbergen',
    locate: 'Zoeken',
    locating: 'Zoeken…',
    dialogTitle: 'Ontbrekend bestand zoeken',
    fcsFilter: 'FCS-bestanden'
  }
};
