import conversationExportTexts from '$lib/copilot/messages/export.sr-Latn.js';
import gating from '$lib/gates/messages/sr-Latn.js';
import embedding from '$lib/embedding/messages/sr-Latn.js';
import plotTexts from '$lib/figures/messages/sr-Latn.js';
import plotDrawingTexts from '$lib/plots/messages/sr-Latn.js';
import proliferationTexts from '$lib/proliferation/messages/sr-Latn.js';
import graphTexts from '$lib/graph/messages/sr-Latn.js';
import statsTexts from '$lib/stats/messages/sr-Latn.js';
import workspaceFiles from '$lib/workspace/messages/sr-Latn.js';
import startTexts from '$lib/start/messages/sr-Latn.js';
import correlationTexts from '$lib/correlation/messages/sr-Latn.js';
import doseResponseTexts from '$lib/doseResponse/messages/sr-Latn.js';
import aiTexts from '$lib/ai/messages/sr-Latn.js';
import px9Texts from '$lib/px9/messages/sr-Latn.js';
import copilotTexts from '$lib/copilot/messages/sr-Latn.js';
import tutorTexts from '$lib/tutor/messages/sr-Latn.js';
import aiPanelsTexts from '$lib/aiPanels/messages/sr-Latn.js';
import paletteTexts from '$lib/palette/messages/sr-Latn.js';

export default {
  ...conversationExportTexts,
  app: {
    export: statsTexts.appExport,
    name: 'Quarivent FCS',
    description: 'Quarivent FCS – profesionalna analiza protočne citometrije',
    unsaved: {
      title: 'Nesačuvane izmene',
      message: 'Imate nesačuvane izmene. Šta želite da uradite?',
      save: 'Sačuvaj',
      dontSave: 'Ne čuvaj',
      cancel: 'Otkaži',
      beforeUpdate: 'Instaliranje ažuriranja zatvara Quarivent FCS. Želite li prvo da sačuvate svoj rad?'
    }
  },
  common: {
    ok: 'U redu',
    cancel: 'Otkaži',
    close: 'Zatvori',
    save: 'Sačuvaj',
    dontSave: 'Ne čuvaj',
    yes: 'Da',
    no: 'Ne',
    copy: 'Kopiraj',
    copied: 'Kopirano',
    clear: 'Obriši',
    dismiss: 'Zatvori',
    export: 'Izvezi'
  },
  menu: {
    file: 'Datoteka',
    view: 'Prikaz',
    help: 'Pomoć',
    preferences: 'Podešavanja…',
    quit: 'Izađi',
    darkTheme: 'Tamna tema',
    lightTheme: 'Svetla tema',
    showStatistics: 'Prikaži panel statistike',
    hideStatistics: 'Sakrij panel statistike',
    checkForUpdates: 'Proveri ažuriranja',
    version: 'Verzija {version}'
  },
  sidebar: {
    label: 'Datoteke i gejtovi',
    files: 'Datoteke',
    gates: 'Gejtovi',
    noFiles: 'Nema otvorenih datoteka',
    noGates: 'Nema definisanih gejtova',
    fileCount: { zero: 'Nema datoteka', one: '{count} datoteka', few: '{count} datoteke', other: '{count} datoteka' },
    gateCount: { zero: 'Nema gejtova', one: '{count} gejt', few: '{count} gejta', other: '{count} gejtova' }
  },
  plots: {
    area: 'Grafikoni',
    empty: 'Otvorite FCS datoteku da biste prikazali njene događaje.',
    ...plotTexts,
    ...plotDrawingTexts
  },
  stats: {
    ...statsTexts.stats,
    title: 'Statistika',
    collapse: 'Skupi panel statistike',
    expand: 'Proširi panel statistike',
    resetHeight: 'Vrati visinu',
    resetHeightTip: 'Vrati visinu panela',
    resize: 'Promeni veličinu panela statistike',
    empty: 'Statistika se pojavljuje ovde kada se otvore datoteke i nacrtaju gejtovi.'
  },
  preferences: {
    title: 'Podešavanja',
    language: 'Jezik',
    systemLanguage: 'Jezik sistema ({language})',
    useSystemLanguage: 'Koristi jezik sistema',
    theme: 'Tema',
    themeDark: 'Tamna',
    themeLight: 'Svetla',
    themeSystem: 'Sistemska',
    plots: 'Grafikoni',
    maxEvents: 'Događaja po tačkastom grafikonu',
    histogramBins: 'Klase histograma',
    workspace: 'Radni prostor',
    autoSave: 'Automatsko čuvanje',
    autoSaveOff: 'Isključeno',
    autoSaveSeconds: { one: 'Svake sekunde', few: 'Na svake {count} sekunde', other: 'Na svakih {count} sekundi' },
    export: 'Izvoz slika',
    dpi: 'Rezolucija',
    dpi72: '72 DPI (ekran)',
    dpi150: '150 DPI (nacrt)',
    dpi300: '300 DPI (štampa)',
    background: 'Pozadina',
    backgroundTransparent: 'Providna',
    backgroundWhite: 'Bela',
    backgroundBlack: 'Crna',
    updates: 'Ažuriranja',
    autoCheckUpdates: 'Automatski proveravaj ažuriranja',
    resetDefaults: 'Vrati podrazumevano'
  },
  language: {
    availableIn: 'Quarivent FCS je sada dostupan na jeziku: {language}.',
    changeAnyTime: 'Jezik možete u svakom trenutku promeniti u Podešavanjima.',
    keepEnglish: 'Zadrži engleski',
    switchTo: 'Prebaci na {language}'
  },
  update: {
    downloading: 'Preuzima se {version}',
    downloadingKeepWorking: 'Preuzima se… – možete nastaviti s radom.',
    percentKeepWorking: '{percent}% – možete nastaviti s radom.',
    upToDateTitle: 'Imate najnoviju verziju',
    upToDateBody: 'Nema novije verzije.',
    checkFailedTitle: 'Provera ažuriranja nije uspela',
    downloadFailedTitle: 'Ažuriranje nije moglo da se preuzme',
    installFailedTitle: 'Ažuriranje nije moglo da se instalira',
    offlineHint: 'To je očekivano na računaru bez pristupa internetu.',
    installFailedHint: 'Ništa nije promenjeno. Možete pokušati ponovo preko Proveri ažuriranja.',
    installingTitle: 'Instalira se {version}',
    installingBody: 'Quarivent FCS će se zatvoriti i ponovo pokrenuti kada instalacija završi.',
    readyTitle: 'Verzija {version} je spremna za instalaciju',
    readyBody:
      'Preuzeta je i proverena; još ništa nije instalirano. Instalacija zatvara Quarivent FCS i ponovo ga pokreće – prvo ćete biti upitani da sačuvate nesačuvani rad.',
    availableTitle: 'Dostupna je verzija {version}',
    availableBody:
      'Ažuriranje je potpisao Quarivent i proverava se pre instalacije. Preuzima se u pozadini; vi birate kada će se instalirati.',
    later: 'Kasnije',
    installAndRestart: 'Instaliraj i pokreni ponovo',
    notNow: 'Ne sada',
    download: 'Preuzmi'
  },
  dialog: {
    prompt: 'Unesite vrednost'
  },
  workspace: {
    toolbar: statsTexts.toolbar,
    ...workspaceFiles,
    open: {
      menu: 'Otvori FCS datoteke…',
      title: 'Otvori FCS datoteke',
      progress: 'Otvara se {name} ({current}/{total})'
    },
    fileList: {
      empty: 'Nema otvorenih datoteka',
      deleteGroupTip: 'Obriši grupu',
      dragHere: 'Prevucite uzorke ovde',
      newGroupButton: '+ Nova grupa',
      newGroup: { title: 'Nova grupa', label: 'Naziv grupe', placeholder: 'npr. Kontrole dan 0', create: 'Napravi' },
      selected: 'Izabrano: {count}',
      selectAll: 'Sve',
      selectAllTip: 'Izaberi sve',
      selectNone: 'Ništa',
      selectNoneTip: 'Poništi izbor',
      applyGates: 'Primeni gejtove',
      applyGatesTip: 'Izračunaj sve gejtove na izabranim datotekama',
      applyingGates: 'Primenjuje se…',
      applyComp: 'Primeni komp.',
      applyCompTip: 'Primeni matricu kompenzacije aktivne datoteke na izabrane datoteke i uključi im kompenzaciju',
      applyCompSkipped: 'Nije primenjeno na {files}: matrica navodi kanale koje te datoteke nemaju.',
      close: 'Zatvori',
      closeTip: 'Zatvori izabrane datoteke',
      cancelBatchTip: 'Otkaži grupnu operaciju',
      cancelling: 'Otkazuje se…',
      confirmCloseTitle: 'Zatvaranje datoteka',
      confirmClose: {
        one: 'Zatvoriti {count} izabranu datoteku?',
        few: 'Zatvoriti {count} izabrane datoteke?',
        other: 'Zatvoriti {count} izabranih datoteka?'
      },
      dropToUngroup: 'Otpustite ovde da uklonite iz grupe',
      menu: {
        moveToGroup: 'Premesti u grupu',
        noGroups: 'Još nema grupa',
        newGroup: '+ Nova grupa…',
        removeFromGroup: 'Ukloni iz grupe'
      }
    },
    fileItem: {
      renameTip: 'Dvaput kliknite da preimenujete',
      events: { one: '{n} događaj', few: '{n} događaja', other: '{n} događaja' },
      closeTip: 'Zatvori datoteku',
      compOn: 'Komp',
      compOnTip: 'Kompenzacija je uključena za ovu datoteku: njeni grafikoni, brojevi, statistika i izvozi koriste njenu matricu.',
      compEdited: 'Komp*',
      compEditedTip:
        'Kompenzacija je uključena za ovu datoteku sa matricom koja nije njena sopstvena matrica akvizicije: izmenjenom, uvezenom, izračunatom ili preuzetom iz druge datoteke.',
      compMismatch: 'Komp ⚠',
      compMismatchTip:
        'Kompenzacija je uključena za ovu datoteku, ali njena matrica navodi kanale koje datoteka nema, pa se njeni brojevi i statistika ne mogu izračunati. Isključite kompenzaciju za ovu datoteku ili primenite matricu koja joj odgovara.',
      compUnreadable: 'Bez komp.',
      compUnreadableTip: 'Spillover matrica datoteke nije mogla da se pročita: {reason}. Kompenzacija se ne primenjuje.'
    },
    fileWarnings: {
      reason: {
        badChannelCount: 'broj kanala „{value}“ nije ceo broj',
        wrongEntryCount: 'navodi {n} kanala, za šta je potrebno {expected} unosa, ali ima {actual}',
        nonNumeric: 'koeficijent „{value}“ nije broj',
        unknownChannel: 'kanal „{channel}“ nije parametar ove datoteke',
        duplicateChannel: 'kanal „{channel}“ je naveden dvaput',
        legacyComp: 'čuva se samo u zastareloj ključnoj reči $COMP, koja nije podržana'
      },
      spilloverUnreadableFallback: 'Spillover matrica u ovoj datoteci ({keyword}) nije mogla da se pročita: {reason}. Umesto nje koristi se {other}.',
      spilloverUnreadable: 'Spillover matrica u ovoj datoteci ({keyword}) nije mogla da se pročita: {reason}. Kompenzacija nije primenjena.',
      legacyComp:
        'Ova datoteka čuva kompenzaciju samo u zastareloj ključnoj reči $COMP, koja nije podržana. Kompenzacija nije primenjena.',
      keywordsDefaulted: 'Neke ključne reči parametara ove datoteke nedostaju ili ne mogu da se pročitaju, pa su korišćene podrazumevane vrednosti: {entries}.',
      keywordMissing: 'parametar {parameter} ({name}): {keyword} nedostaje, koristi se {used}',
      keywordUnreadable: 'parametar {parameter} ({name}): {keyword} „{value}“ ne može da se pročita, koristi se {used}',
      multipleDataSets: 'Skupovi podataka u ovoj datoteci: {count}. Čita se samo prvi; ostali su izostavljeni.',
      nextDataUnreadable: 'Ključna reč $NEXTDATA skupa podataka {dataSet} („{value}“) nije ceo broj, pa dalji skupovi podataka ne mogu da se pronađu. Čita se samo prvi skup podataka.',
      nextDataPastEnd: 'Ključna reč $NEXTDATA skupa podataka {dataSet} („{value}“) pokazuje iza kraja datoteke (veličina datoteke: {size} B), pa dalji skupovi podataka ne mogu da se pronađu. Čita se samo prvi skup podataka.',
      nextDataInside: 'Ključna reč $NEXTDATA skupa podataka {dataSet} („{value}“) pokazuje nazad unutar istog skupa podataka, pa dalji skupovi podataka ne mogu da se pronađu. Čita se samo prvi skup podataka.',
      nextDataNoDataSet: 'Ključna reč $NEXTDATA skupa podataka {dataSet} („{value}“) pokazuje na bajt {offset}, gde ne može da se pročita nijedan skup podataka, pa dalji skupovi podataka ne mogu da se pronađu. Čita se samo prvi skup podataka.'
    },
    fileInfo: {
      file: 'Datoteka:',
      events: 'Događaji:',
      parameters: 'Parametri:',
      edit: 'Izmeni',
      editTip: 'Izmeni nazive parametara',
      keywords: 'Ključne reči',
      keywordsTip: 'Prikaži FCS ključne reči/metapodatke',
      compensation: 'Komp:',
      compOn: 'UKLJ',
      compOff: 'ISKLJ',
      sample: 'Uzorak:'
    },
    parameterEditor: {
      title: 'Izmena naziva parametara',
      template: 'Šablon: {name}',
      applyTemplate: 'Primeni šablon…',
      saveAsTemplate: 'Sačuvaj kao šablon',
      templateName: 'Naziv šablona',
      clearAll: 'Obriši sve',
      index: '#',
      detector: 'Detektor ($PnN)',
      marker: 'Marker ($PnS)',
      displayName: 'Prikazni naziv',
      applyChanges: 'Primeni izmene'
    },
    metadata: {
      title: 'FCS ključne reči',
      loading: 'Učitavaju se ključne reči…',
      count: { one: '{count} ključna reč', few: '{count} ključne reči', other: '{count} ključnih reči' },
      filterPlaceholder: 'Filtriraj ključne reči…',
      keyword: 'Ključna reč',
      value: 'Vrednost',
      showing: 'Prikazano {shown} od {total}',
      noMatch: 'Nijedna ključna reč ne odgovara „{filter}“'
    }
  },
  compensation: {
    panel: { title: 'Kompenzacija', show: 'Kompenzacija', showTip: 'Prikaži ili sakrij panel kompenzacije' },
    fileFilters: { fcs: 'FCS datoteke', matrix: 'Matrica kompenzacije', all: 'Sve datoteke' },
    matrix: {
      on: 'Komp UKLJ',
      off: 'Komp ISKLJ',
      toggleTitle: 'Uključi/isključi kompenzaciju',
      singularTitle: 'Matrica je singularna (nije invertibilna)',
      singular: 'Singularna matrica',
      sliders: 'Klizači',
      slidersTitle: 'Uključi prikaz klizača za fino podešavanje',
      auto: 'Auto',
      autoTitle: 'Izračunaj iz jednobojnih kontrola',
      export: 'Izvezi',
      exportTitle: 'Izvezi matricu kompenzacije u CSV',
      import: 'Uvezi',
      importTitle: 'Uvezi matricu kompenzacije iz CSV-a',
      reset: 'Vrati',
      resetTitle: 'Vrati na jediničnu matricu (bez kompenzacije)',
      diagonalTitle: 'Dijagonala (uvek 1,0)',
      cellTitle: 'Spillover {from} → {to}: kliknite da izmenite',
      loading: 'Učitava se matrica kompenzacije...',
      noMatrix: 'U ovoj datoteci nije pronađena matrica kompenzacije.',
      calculateFromControls: 'Izračunaj iz kontrola',
      importFromFile: 'Uvezi iz datoteke',
      size: '{n}×{n}'
    },
    applyAll: {
      button: 'Primeni na sve otvorene datoteke',
      title: 'Kopiraj trenutnu matricu ove datoteke, sa uključenom kompenzacijom, u svaku otvorenu datoteku čijim kanalima odgovara',
      changed: 'Primenjeno na: {files}.',
      skipped: 'Preskočeno, matrica navodi kanale koje ove datoteke nemaju: {files}.'
    },
    auto: {
      title: 'Automatska kompenzacija',
      modeSingleStain: 'Jednobojne',
      modeFmo: 'FMO kontrole',
      singleStainControls: 'Jednobojne kontrole',
      addControls: '+ Dodaj kontrole',
      singleStainEmpty: 'Dodajte jednobojne kontrole kao FCS datoteke, po jednu za svaki fluorohrom',
      unstained: 'Neobojena kontrola (opciono)',
      addUnstained: '+ Dodaj neobojenu kontrolu',
      positivePercent: 'Pozitivni % (gornji)',
      negativePercent: 'Negativni % (donji)',
      calculating: 'Izračunava se...',
      calculateSpillover: 'Izračunaj spillover matricu',
      computedMatrix: 'Izračunata spillover matrica',
      diagnostics: 'Dijagnostika',
      columns: {
        channel: 'Kanal',
        pos: 'Poz',
        neg: 'Neg',
        posMfi: 'Poz MFI',
        negMfi: 'Neg MFI',
        stainIndex: 'Indeks bojenja',
        median: 'Medijana',
        spread: 'Rasipanje (rSD)',
        gateBoundary: 'Granica gejta',
        quality: 'Kvalitet'
      },
      applyToWorkspace: 'Primeni na radni prostor',
      discard: 'Odbaci',
      fmoFiles: 'Datoteke FMO kontrola',
      addFmo: '+ Dodaj FMO kontrole',
      fmoHint: 'Svaka FMO epruveta sadrži sve fluorohrome OSIM jednog. Za svaku datoteku izaberite kanal koji nedostaje.',
      fmoEmpty: 'Dodajte FMO kontrole kao FCS datoteke, po jednu za svaki fluorohrom koji nedostaje',
      missing: 'Nedostaje:',
      calculateFmo: 'Izračunaj FMO pragove',
      fmoResults: 'Rezultati FMO pragova',
      quality: { tight: 'Uzak', moderate: 'Umeren', wide: 'Širok' },
      clearResults: 'Obriši rezultate',
      remove: 'Ukloni'
    }
  },
  analysis: { ...statsTexts.analysis, graph: graphTexts.graph },
  errors: {
    unknown: 'Nepoznata greška.',
    command: {
      invalidArgs: 'Neispravan argument `{key}` za komandu `{command}`: {reason}',
      notFound: 'Komanda {command} nije pronađena'
    },
    workspace: {
      loadFailed: 'Učitavanje radnog prostora nije uspelo: {detail}',
      writeTempFailed: 'Upisivanje privremene datoteke radnog prostora nije uspelo: {detail}',
      finalizeFailed: 'Završavanje čuvanja radnog prostora nije uspelo: {detail}'
    },
    file: {
      outputNotAbsolute: 'Izlazna putanja mora biti apsolutna: {path}',
      parentMissing: 'Nadređena fascikla ne postoji: {path}',
      outputIsSource: 'Izlazna putanja je FCS datoteka koja se izvozi: {path}; izaberite drugo ime datoteke',
      createFailed: 'Pravljenje datoteke nije uspelo: {detail}',
      writeFailed: 'Upisivanje nije uspelo: {detail}',
      writeCsvFailed: 'Upisivanje CSV-a nije uspelo: {detail}',
      templateExtension: 'Šabloni gejtova koriste ekstenziju .{ext}: {path}',
      templateTooLarge: '{path} je prevelik da bi bio šablon gejtova.',
      couldNotRead: '{path} nije mogao da se pročita: {detail}',
      couldNotWrite: '{path} nije mogao da se upiše: {detail}'
    },
    compensation: {
      autoFailed: 'Automatska kompenzacija nije uspela: {reason}',
      noSingleStain: 'Nisu navedene jednobojne kontrole',
      noDetectors: 'Nisu navedeni kanali detektora',
      noFmo: 'Nisu navedene FMO kontrole',
      fmoFailed: 'Izračunavanje FMO pragova nije uspelo: {reason}'
    },
    gatingml: {
      version15: 'Ovo je Gating-ML 1.5 dokument, koji se ne čita; čitaju se samo Gating-ML 2.0 dokumenti.'
    }
  },
  proliferation: proliferationTexts,
  embedding,
  gating,
  ...startTexts,
  ...correlationTexts,
  ...doseResponseTexts,
  ...aiTexts,
  ...px9Texts,
  copilot: { ...aiTexts.copilot, ...copilotTexts },
  tutor: tutorTexts,
  aiPanels: aiPanelsTexts,
  palette: paletteTexts
};
