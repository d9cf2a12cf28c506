// Texts of the statistics panel, batch analysis and event export (Serbian, Latin script).
export default {
  stats: {
    rows: { one: '{count} red', few: '{count} reda', other: '{count} redova' },
    updating: 'Ažurira se…',
    scope: {
      thisFile: 'Ova datoteka',
      thisFileTip: 'Statistika samo za aktivnu datoteku',
      allFiles: 'Sve datoteke ({count})',
      allFilesTip: 'Sve otvorene datoteke, da bi se populacije mogle porediti među uzorcima'
    },
    populationStat: { count: 'Broj', percent_of_total: '% ukupno', percent_of_parent: '% roditelja' },
    parameterStat: {
      mean: 'Prosek',
      median: 'Medijana',
      geometric_mean: 'Geo. prosek',
      std_dev: 'SD',
      cv: 'CV',
      robust_cv: 'rCV',
      min: 'Min',
      max: 'Maks'
    },
    table: {
      file: 'Datoteka',
      sortFilesTip: 'Sortiraj uzorke po nazivu',
      population: 'Populacija',
      sortPopulationsTip: 'Sortiraj populacije po nazivu unutar svakog roditelja',
      sortStatTip: 'Sortiraj po ovoj statistici unutar svakog roditelja',
      removeColumnTip: 'Ukloni ovu kolonu',
      removeColumnAria: 'Ukloni kolonu {column}',
      noGates: 'Nema definisanih gejtova. Nacrtajte gejt da biste videli statistiku.',
      notCounted: 'nije prebrojano',
      addStatsHint: 'Dodajte statistiku MFI i rasipanja pomoću {button} – više parametara može da se prikaže jedan pored drugog.',
      regionLabel: 'Statistika populacija',
      geoMeanCoverageLow:
        'Izračunato samo na {used} od {total} vrednosti: {excluded}% je nula ili negativno i izostavljeno je, pa ovo opisuje pozitivni deo populacije, a ne celu.',
      geoMeanCoverage: 'Geometrijska sredina {used} od {total} vrednosti: samo pozitivne vrednosti imaju logaritam.'
    },
    copy: {
      tip: 'Kopiraj kao TSV – izabrane redove, ili celu tabelu kada ništa nije izabrano',
      copyRows: 'Kopiraj {count}'
    },
    addStat: {
      button: '+ Statistika',
      tip: 'Dodaj kolone statistike',
      population: 'Populacija',
      statistic: 'Statistika',
      parameters: 'Parametri',
      filterParameters: 'Filtriraj parametre…',
      noMatchingParameter: 'Nema odgovarajućeg parametra.',
      addColumns: { zero: 'Dodaj kolone', one: 'Dodaj {count} kolonu', few: 'Dodaj {count} kolone', other: 'Dodaj {count} kolona' },
      clearParameterColumns: 'Obriši kolone parametara'
    },
    exportMenu: {
      heading: 'Izvezi {scope}',
      currentFile: 'trenutnu datoteku',
      filesScope: { one: '{count} datoteku', few: '{count} datoteke', other: '{count} datoteka' },
      table: 'Ova tabela',
      tableHint: 'Jedan red po populaciji, kolone kao što su prikazane',
      allParameters: 'Svi parametri',
      allParametersHint: 'Svaki parametar u svom redu – za preglede markera'
    },
    errors: {
      ancestorNotCounted: '„{parent}“ ne može da se prebroji, pa ni populacije unutar njega.',
      noStatistics: 'Za otvorene datoteke nije mogla da se izračuna nikakva statistika.',
      clipboard: 'Upisivanje u ostavu nije uspelo.',
      nothingToExport: 'Nema otvorenih datoteka ili definisanih gejtova',
      partialExport: 'Izvezeno je {exported} od {total} datoteka. Bez statistike: {skipped}.'
    }
  },
  analysis: {
    close: 'Zatvori',
    cancel: 'Otkaži',
    stat: {
      count: 'Broj',
      percentOfTotal: '% od ukupno',
      percentOfParent: '% od roditelja',
      mean: 'Prosek',
      median: 'Medijana',
      geoMean: 'Geo. prosek',
      stdDev: 'SD',
      cvPercent: 'CV%'
    },
    batch: {
      title: 'Grupna analiza',
      matrixSize: '{files} × {gates}',
      files: { one: '{count} datoteka', few: '{count} datoteke', other: '{count} datoteka' },
      gates: { one: '{count} gejt', few: '{count} gejta', other: '{count} gejtova' },
      metric: 'Metrika:',
      parameter: 'Parametar:',
      refresh: 'Osveži',
      loading: 'Učitava se…',
      exportMatrix: 'Izvezi matricu',
      exportMatrixTip: 'Sačuvaj tabelu iznad (izabranu statistiku) kao CSV',
      exportFull: 'Izvezi sve',
      exportFullTip: 'Sačuvaj svu statistiku za svaku datoteku, gejt i parametar kao CSV',
      exporting: 'Izvozi se datoteka {current} od {total}…',
      cancelExport: 'Otkaži izvoz',
      computing: 'Izračunava se grupna statistika…',
      cancelling: 'Otkazuje se…',
      fileProgress: 'Datoteka {current} od {total}',
      empty: 'Otvorite datoteke i definišite gejtove da biste pokrenuli grupnu analizu.',
      colFile: 'Datoteka',
      footerMean: 'Prosek',
      footerSd: 'SD',
      noParameter: 'Ova datoteka nema kanal {param}.'
    },
    exportFailed: { csv: 'CSV izvoz' },
    graph: { errors: { gateNotFound: 'Izabrani gejt nije pronađen.' } }
  },
  toolbar: {
    undoTip: 'Opozovi (Ctrl+Z)',
    redoTip: 'Ponovi (Ctrl+Y)',
    comp: 'Komp',
    allEvents: 'Svi događaji (CSV)',
    batchExportAll: 'Grupni izvoz svih datoteka',
    exporting: 'Izvozi se…',
    exported: { one: 'Izvezen je {n} događaj', few: 'Izvezena su {n} događaja', other: 'Izvezeno je {n} događaja' },
    exportFailed: 'Izvoz nije uspeo: {error}',
    selectOutputFolder: 'Izaberite izlaznu fasciklu',
    batchExporting: 'Grupni izvoz…',
    batchExported: {
      one: 'Izvezeno je {n} događaja iz {count} datoteke',
      few: 'Izvezeno je {n} događaja iz {count} datoteke',
      other: 'Izvezeno je {n} događaja iz {count} datoteka'
    },
    batchExportFailed: 'Grupni izvoz nije uspeo: {error}',
    stats: 'Statistika',
    batch: 'Grupno',
    correlation: 'Korel',
    graph: 'Grafik',
    proliferation: 'Prolif',
    doseResponse: 'Doza-odg',
    ai: 'AI',
    batchAnalysis: 'Grupna analiza…',
    exportLabel: 'Izvoz događaja'
  },
  appExport: {
    failed: '{what} nije uspeo.\n\n{detail}',
    unknownError: 'Nepoznata greška.'
  }
};
