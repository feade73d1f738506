// The library's main unit: its load step, the entries the host calls and the export table the print
// dispatch searches.
//
// The load step runs when the loader maps the library and again at the first DBSync after a LibExit:
// a host that "unloads" and loads the library again gets new singletons even when the loader kept the
// library mapped.

#include "patch_faturamento/PatchFaturamento.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/EntradaBiblioteca.h"
#include "framework/LibrarySettings.h"
#include "framework/PrintDispatch.h"
#include "framework/U_Erro.h"
#include "framework/U_ZORDA.h"
#include "billing/screen/U_Faturamento.h"
#include "billing/invoices/U_nota_faturada.h"
#include "finance/receivables/U_EdocImpressaoBoleto.h"
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "finance/receivables/U_Titulo_Receber_Consulta.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocCancelamento.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "sales/returns/TituloPagarDevolucao.h"
#include "sales/returns/U_ExportacaoProdutosExpedidos.h"
#include "transport/integrations/RegistroContratos.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "printing/forms/U_Nota_Faturada_Detalhe_Impressao.h"
#include "printing/forms/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "printing/layouts/certificate/U_Impressao_Certificado_Avulso_Compacto.h"
#include "printing/layouts/certificate/U_Impressao_Certificado_Avulso_Derquino.h"
#include "printing/layouts/certificate/U_Impressao_Certificado_Avulso_Dravonne.h"
#include "printing/layouts/certificate/U_Impressao_Certificado_Avulso_Gorvant.h"
#include "printing/layouts/certificate/U_Impressao_Certificado_Avulso_Yastren.h"
#include "printing/layouts/guide/U_Impressao_Guia_Transito_Avulso_Dravonne.h"
#include "printing/layouts/guide/U_Impressao_Guia_Transito_Avulso_Kelvasc.h"
#include "printing/layouts/guide/U_ImpressaoGuiaTransitoAvulsoZentaro.h"
#include "printing/layouts/guide/U_Impressao_Guia_Transito_Avulso_Gorvant.h"
#include "printing/layouts/guide/U_Impressao_Guia_Transito_Avulso_Gorvant_Pentrova.h"
#include "printing/layouts/guide/U_ImpressaoGuiaTransitoAvulsoGorvantAmbrezo.h"
#include "printing/layouts/guide/U_Impressao_Guia_Transito_Avulso_Pellaris.h"
#include "printing/layouts/guide/U_impressaoGuiaTransitoAvulsoSaventi.h"
#include "printing/layouts/guide/U_impressaoGuiaTransitoAvulsoSaventiLorquema.h"
#include "printing/layouts/guide/U_Impressao_Guia_Transito_Avulso_Ambrezo.h"
#include "printing/layouts/guide/U_ImpressaoGuiaTransitoAvulsoDerquino.h"
#include "printing/layouts/guide/U_ImpressaoGuiaTransitoAvulsoMerquila.h"
#include "printing/layouts/guide/U_ImpressaoGuiaTransitoAvulsoMalvotta.h"
#include "printing/layouts/guide/U_ImpressaoGuiaTransitoAvulsoOstravia.h"
#include "printing/layouts/boleto/U_Imprime_Boletos_Nota_Saida.h"
#include "printing/layouts/freight/U_Impressao_CTRC.h"
#include "printing/layouts/duplicates/clientes.h"
#include "printing/layouts/outgoing/U_ImpressaoNotaSaidaQuorvel.h"
#include "printing/layouts/return/devolucao_gorvant.h"
#include "printing/layouts/return/U_Impressao_Nota_Devolucao_DravonneNorte.h"
#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Crestiva.h"
#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Pandrosae.h"
#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Tavrelli.h"
#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Halvisca.h"
#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Brivatta.h"
#include "printing/layouts/return/devolucao_continuo.h"
#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Yastren.h"
#include "printing/layouts/outgoing/U_ImpressaoNotaSaidaVilqueto.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Calvetto.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Dravonne.h"
#include "printing/layouts/outgoing/U_ImpressaoNotaSaidaHalviscaNovo.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Brivatta.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Folvasta.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Crestiva.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Estribal.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Nuvalta.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Pandrosa.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Tavrelli.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Rusdanne.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Trevolda.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Belvosta.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Continuo.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Pentrova.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Quintaro.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Sorvalde.h"
#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Rusdanne.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Folvasta.h"
#include "printing/layouts/standalone/U_ImpressaoNotaAvulsaQuorvel.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Gorvant.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Gorvant_Continuo.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Lumbrak.h"
#include "printing/layouts/standalone/U_ImpressaoNotaAvulsaKelvascosPirovane.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Brivatta.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Yastren.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Trevolda.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Pandrosa.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Dravonne.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_DravonneNorte.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Solvenna.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Halvisca.h"
#include "printing/layouts/standalone/U_ImpressaoNotaAvulsaHalviscaNovo.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Crestiva.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Tavrelli.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Tessik.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Rusdanne.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Nuvalta.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Guelvara.h"
#include "printing/layouts/standalone/U_ImpressaoNotaAvulsaVilqueto.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Saida_Avulsa_Servico_Kelvascos.h"
#include "platform/data/dataset.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/data/formatsettings.h"
#include "platform/ui/language.h"

#include <QApplication>
#include <dlfcn.h>

using namespace zorda::framework;
using namespace zorda::ui;

namespace {

// The library's single application object and also its "started" flag: null means the load step
// has not run, declined to run, or was undone by the exit step. InicializaBiblioteca sets it and
// FinalizaBiblioteca deletes and clears it. Its initial value is a constant, so it is already null
// when the load-time constructor at the end of the file reads it, whatever the order of dynamic
// initialisers.
TApplication* g_application = nullptr;

// Print entries of the library, by family; each is added with its layout.
std::vector<PrintEntry> printEntries() {
  // The table is built anew at each start and handed to setLibraryExports. The name in a row must
  // be spelled exactly like the exported function declared further down, including its mixed case,
  // and it need not match the layout: "ex_impressao_nota_saida_pentrova" leads to
  // ImprimeNotaSaidaGorvantPentrova, and "ex_impressao_duplicata_estribalense" to
  // ImprimeDuplicataEstribal. The family is a template argument, so it is fixed at compile time
  // along with the layout function. A new layout needs a row here and an export line below, both
  // with the same family.
  return {entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_gorvant_sorvalde",
                                                   &zorda::layouts::saida::ImprimeNotaSaidaGorvantSorvalde),
          entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_gorvant_quintaro",
                                                   &zorda::layouts::saida::ImprimeNotaSaidaGorvantQuintaro),
          entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_gorvant", &zorda::layouts::saida::ImprimeNotaSaidaGorvant),
          entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_gorvant_continuo",
                                                   &zorda::layouts::saida::ImprimeNotaSaidaGorvantContinuo),
          entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_pentrova",
                                                   &zorda::layouts::saida::ImprimeNotaSaidaGorvantPentrova),
          entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_gorvant_belvosta",
                                                   &zorda::layouts::saida::ImprimeNotaSaidaGorvantBelvosta),
          entradaImpressao<PrintFamily::NotaSaida>("ex_ImpressaoNotaSaidaQuorvel", &zorda::layouts::saida::ImprimeNotaSaidaQuorvel),
          entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_dravonne", &zorda::layouts::saida::ImprimeNotaSaidaDravonne),
          entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_halvisca", &zorda::layouts::saida::ImprimeNotaSaidaHalvisca),
          entradaImpressao<PrintFamily::NotaSaida>("ex_ImpressaoNotaSaidaHalviscaNovo",
                                                   &zorda::layouts::saida::ImprimeNotaSaidaHalviscaNovo),
          entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_brivatta", &zorda::layouts::saida::ImprimeNotaSaidaBrivatta),
          entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_dravonnenorte",
                                                   &zorda::layouts::saida::ImprimeNotaSaidaDravonneNorte),
          entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_calvetto",
                                                   &zorda::layouts::saida::ImprimeNotaSaidaCalvetto),
          entradaImpressao<PrintFamily::NotaSaida>("ex_ImpressaoNotaSaidaVilqueto",
                                                   &zorda::layouts::saida::ImprimeNotaSaidaVilqueto),
          entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_folvasta",
                                                   &zorda::layouts::saida::ImprimeNotaSaidaFolvasta),
          entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_yastren", &zorda::layouts::saida::ImprimeNotaSaidaYastren),
          entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_trevolda",
                                                   &zorda::layouts::saida::ImprimeNotaSaidaTrevolda),
          entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_rusdanne",
                                                   &zorda::layouts::saida::ImprimeNotaSaidaRusdanne),
          entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_nuvalta",
                                                   &zorda::layouts::saida::ImprimeNotaSaidaNuvalta),
          entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_estribalense",
                                                   &zorda::layouts::saida::ImprimeNotaSaidaEstribal),
          entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_crestiva",
                                                   &zorda::layouts::saida::ImprimeNotaSaidaCrestiva),
          entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_pandrosa",
                                                   &zorda::layouts::saida::ImprimeNotaSaidaPandrosa),
          entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_tavrelli",
                                                   &zorda::layouts::saida::ImprimeNotaSaidaTavrelli),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_gorvant",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaGorvant),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_gorvant_sorvalde",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaGorvantSorvalde),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_gorvant_quintaro",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaGorvantQuintaro),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_folvasta",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaFolvasta),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_ImpressaoNotaAvulsaQuorvel",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaQuorvel),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_gorvant_continuo",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaGorvantContinuo),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_gorvant_pentrova",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaGorvantPentrova),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_gorvant_belvosta",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaGorvantBelvosta),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_lumbrak",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaLumbrak),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_ImpressaoNotaAvulsaKelvascosPirovane",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaKelvascosPirovane),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_brivatta",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaBrivatta),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_yastren",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaYastren),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_trevolda",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaTrevolda),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_pandrosa",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaPandrosa),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_dravonne",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaDravonne),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_dravonnenorte",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaDravonneNorte),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_solvenna",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaSolvenna),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_halvisca",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaHalvisca),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_ImpressaoNotaAvulsaHalviscaNovo",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaHalviscaNovo),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_crestiva",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaCrestiva),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_tavrelli",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaTavrelli),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_tessik",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaTessik),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_calvetto",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaCalvetto),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_ImpressaoNotaAvulsaVilqueto",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaVilqueto),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_rusdanne",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaRusdanne),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_nuvalta",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaNuvalta),
          entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_guelvara",
                                                    &zorda::layouts::avulsa::ImprimeNotaAvulsaGuelvara),
          entradaImpressao<PrintFamily::NotaSaidaAvulsaServico>("ex_impressao_nota_saida_avulsa_servico_Kelvascos",
                                                                &zorda::layouts::servico::ImprimeNotaSaidaAvulsaServicoKelvascos),
          entradaImpressao<PrintFamily::CertificadoSanitario>("ex_impressao_certificado_sanitario_gorvant",
                                                              &zorda::layouts::certificado::ImprimeCertificadoSanitarioGorvant),
          entradaImpressao<PrintFamily::CertificadoSanitario>(
              "ex_impressao_certificado_sanitario_gorvant_pentrova",
              &zorda::layouts::certificado::ImprimeCertificadoSanitarioGorvantPentrova),
          entradaImpressao<PrintFamily::CertificadoSanitario>(
              "ex_impressao_certificado_sanitario_gorvant_belvosta",
              &zorda::layouts::certificado::ImprimeCertificadoSanitarioGorvantBelvosta),
          entradaImpressao<PrintFamily::CertificadoSanitario>(
              "ex_ImpressaoCertificadoSanitarioGorvantAmbrezo",
              &zorda::layouts::certificado::ImprimeCertificadoSanitarioGorvantAmbrezo),
          entradaImpressao<PrintFamily::CertificadoSanitario>("ex_impressao_certificado_sanitario_ferrasko",
                                                              &zorda::layouts::certificado::ImprimeCertificadoSanitarioFerrasko),
          entradaImpressao<PrintFamily::CertificadoSanitario>("ex_impressao_certificado_sanitario_dravonne",
                                                              &zorda::layouts::certificado::ImprimeCertificadoSanitarioDravonne),
          entradaImpressao<PrintFamily::CertificadoSanitario>("ex_impressao_certificado_sanitario_dravonnenorte",
                                                              &zorda::layouts::certificado::ImprimeCertificadoSanitarioDravonneNorte),
          entradaImpressao<PrintFamily::CertificadoSanitario>("ex_impressao_certificado_sanitario_solvenna",
                                                              &zorda::layouts::certificado::ImprimeCertificadoSanitarioSolvenna),
          entradaImpressao<PrintFamily::CertificadoSanitario>("ex_impressao_certificado_sanitario_yastren",
                                                              &zorda::layouts::certificado::ImprimeCertificadoSanitarioYastren),
          entradaImpressao<PrintFamily::CertificadoSanitario>("ex_impressao_certificado_sanitario_rusdanne",
                                                              &zorda::layouts::certificado::ImprimeCertificadoSanitarioRusdanne),
          entradaImpressao<PrintFamily::CertificadoSanitario>("ex_impressao_certificado_sanitario_derquino",
                                                              &zorda::layouts::certificado::ImprimeCertificadoSanitarioDerquino),
          entradaImpressao<PrintFamily::CertificadoSanitario>("ex_impressao_certificado_sanitario_crestiva",
                                                              &zorda::layouts::certificado::ImprimeCertificadoSanitarioCrestiva),
          entradaImpressao<PrintFamily::CertificadoSanitario>("ex_impressao_certificado_sanitario_zentaro",
                                                              &zorda::layouts::certificado::ImprimeCertificadoSanitarioZentaro),
          entradaImpressao<PrintFamily::CertificadoSanitario>("ex_impressao_certificado_sanitario_merquila",
                                                              &zorda::layouts::certificado::ImprimeCertificadoSanitarioMerquila),
          entradaImpressao<PrintFamily::CertificadoSanitario>("ex_impressao_certificado_sanitario_avulso_malvottino",
                                                              &zorda::layouts::certificado::ImprimeCertificadoSanitarioMalvotta),
          entradaImpressao<PrintFamily::CertificadoSanitario>("ex_impressao_certificado_sanitario_ostravia",
                                                              &zorda::layouts::certificado::ImprimeCertificadoSanitarioOstravia),
          entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_dravonne", &zorda::layouts::guia::ImprimeGuiaTransitoDravonne),
          entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_kelvasc", &zorda::layouts::guia::ImprimeGuiaTransitoKelvasc),
          entradaImpressao<PrintFamily::GuiaTransito>("ex_ImpressaoGuiaTransitoZentaro", &zorda::layouts::guia::ImprimeGuiaTransitoZentaro),
          entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_gorvant", &zorda::layouts::guia::ImprimeGuiaTransitoGorvant),
          entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_gorvant_pentrova", &zorda::layouts::guia::ImprimeGuiaTransitoGorvantPentrova),
          entradaImpressao<PrintFamily::GuiaTransito>("ex_ImpressaoGuiaTransitoGorvantAmbrezo", &zorda::layouts::guia::ImprimeGuiaTransitoGorvantAmbrezo),
          entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_pellaris", &zorda::layouts::guia::ImprimeGuiaTransitoPellaris),
          entradaImpressao<PrintFamily::GuiaTransito>("ex_impressaoGuiaTransitoSaventi", &zorda::layouts::guia::ImprimeGuiaTransitoSaventi),
          entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_saventi_lorquema", &zorda::layouts::guia::ImprimeGuiaTransitoSaventiLorquema),
          entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_ambrezo", &zorda::layouts::guia::ImprimeGuiaTransitoAmbrezo),
          entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_derquino", &zorda::layouts::guia::ImprimeGuiaTransitoDerquino),
          entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_merquila", &zorda::layouts::guia::ImprimeGuiaTransitoMerquila),
          entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_avulso_malvottino", &zorda::layouts::guia::ImprimeGuiaTransitoMalvotta),
          entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_ostravia", &zorda::layouts::guia::ImprimeGuiaTransitoOstravia),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_impressao_nota_devolucao_rusdanne",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoRusdanne),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_impressao_nota_devolucao_nuvalta",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoNuvalta),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_impressao_nota_devolucao_gorvant_sorvalde",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoGorvantSorvalde),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_impressao_nota_devolucao_gorvant_quinatro",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoGorvantQuintaro),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_ImpressaoNotaDevolucaoQuorvel",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoQuorvel),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_impressao_nota_devolucao_gorvant",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoGorvant),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_impressao_nota_devolucao_gorvant_continuo",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoGorvantContinuo),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_impressao_nota_devolucao_calvetto",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoCalvetto),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_impressao_nota_devolucao_dravonnenorte",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoDravonneNorte),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_impressao_nota_devolucao_crestiva",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoCrestiva),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_ImpressaoNotaDevolucaoVilqueto",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoVilqueto),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_impressao_nota_devolucao_pandrosae",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoPandrosa),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_impressao_nota_devolucao_tavrelli",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoTavrelli),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_impressao_nota_devolucao_halvisca",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoHalvisca),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_ImpressaoNotaDevolucaoHalviscaNovo",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoHalviscaNovo),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_impressao_nota_devolucao_brivatta",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoBrivatta),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_impressao_nota_devolucao_gorvant_pentrova",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoGorvantPentrova),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_impressao_nota_devolucao_gorvant_belvosta",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoGorvantBelvosta),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_impressao_nota_devolucao_yastren",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoYastren),
          entradaImpressao<PrintFamily::NotaDevolucao>("ex_impressao_nota_devolucao_trevolda",
                                                       &zorda::layouts::devolucao::ImprimeNotaDevolucaoTrevolda),
          entradaImpressao<PrintFamily::Duplicata>("ex_impressao_duplicata_solvenna",
                                                   &zorda::layouts::duplicatas::ImprimeDuplicataSolvenna),
          entradaImpressao<PrintFamily::Duplicata>("ex_impressao_duplicata_crestiva",
                                                   &zorda::layouts::duplicatas::ImprimeDuplicataCrestiva),
          entradaImpressao<PrintFamily::Duplicata>("ex_impressao_duplicata_estribalense",
                                                   &zorda::layouts::duplicatas::ImprimeDuplicataEstribal),
          entradaImpressao<PrintFamily::Duplicata>("ex_impressao_duplicata_halvisca",
                                                   &zorda::layouts::duplicatas::ImprimeDuplicataHalvisca),
          entradaImpressao<PrintFamily::Duplicata>("ex_impressao_duplicata_tavrelli",
                                                   &zorda::layouts::duplicatas::ImprimeDuplicataTavrelli),
          entradaImpressao<PrintFamily::BoletosBanco>("ex_imprime_boletos_nota_saida_banco_do_brasil",
                                                      &zorda::layouts::boleto::ImprimeBoletosNotaSaidaBancoDoBrasil),
          entradaImpressao<PrintFamily::BoletosBanco>("ex_imprime_boletos_nota_saida_bradesco",
                                                      &zorda::layouts::boleto::ImprimeBoletosNotaSaidaBradesco),
          entradaImpressao<PrintFamily::BoletosBanco>("ex_imprime_boletos_nota_saida_credinosp",
                                                      &zorda::layouts::boleto::ImprimeBoletosNotaSaidaCredinosp),
          entradaImpressao<PrintFamily::BoletosBanco>("ex_imprime_boletos_nota_saida_real",
                                                      &zorda::layouts::boleto::ImprimeBoletosNotaSaidaReal),
          entradaImpressao<PrintFamily::BoletoCliente>("ex_impressao_boleto_crestiva", &zorda::layouts::boleto::ImprimeBoletoCrestiva)};
}

// Finds the loader's handle for the library this code lives in, for use beside the print table in
// setLibraryExports. It starts from the address of a function of the library, asks the loader
// which file that address belongs to, and then asks for the handle of that file. The answer is
// null when a step fails, and the caller passes it on without a check of its own.
void* ownModule() {
  // Zero-initialised, so the file name is null unless dladdr fills it in. LibExit serves merely as
  // an address inside the library; it is not called here.
  Dl_info info{};
  // dladdr returns zero when the address belongs to no loaded object, the reverse of the usual
  // zero-for-success convention. The file name is tested as well because dlopen with a null name
  // would return the handle of the main program instead of this library.
  if (!dladdr(reinterpret_cast<void*>(&LibExit), &info) || !info.dli_fname)
    return nullptr;
  // A handle without a new reference count: the library is loaded, we only name it.
  void* h = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  // RTLD_NOLOAD never maps a library, but when it finds one already mapped it still adds a
  // reference. Closing at once gives that reference back; without it the host's own dlclose could
  // not bring the count to zero and the library could never be unmapped.
  if (h)
    dlclose(h);
  // The value stays usable after the dlclose because the loader still holds the library for
  // whoever loaded it. It is a borrowed handle: it must not be closed by its users, and it means
  // nothing once the host has really unmapped the library.
  return h;
}

}  // namespace

// Exported functions of the print entries, in the same order as the rows of printEntries. The
// macros receive the variable g_application itself, which has internal linkage, so these lines
// have to stay in this source file. NotaSaida, CertificadoSanitario, GuiaTransito and Duplicata
// use ZORDA_PRINT_EXPORT; NotaAvulsa, NotaSaidaAvulsaServico, NotaDevolucao, BoletosBanco and
// BoletoCliente use ZORDA_PRINT_EXPORT2. A new entry takes the macro its family already uses. The
// exported name is what callers look up, so renaming one breaks them without a compile error here.
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_gorvant_sorvalde,
                   zorda::layouts::saida::ImprimeNotaSaidaGorvantSorvalde)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_gorvant_quintaro,
                   zorda::layouts::saida::ImprimeNotaSaidaGorvantQuintaro)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_gorvant, zorda::layouts::saida::ImprimeNotaSaidaGorvant)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_gorvant_continuo,
                   zorda::layouts::saida::ImprimeNotaSaidaGorvantContinuo)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_pentrova, zorda::layouts::saida::ImprimeNotaSaidaGorvantPentrova)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_gorvant_belvosta,
                   zorda::layouts::saida::ImprimeNotaSaidaGorvantBelvosta)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_ImpressaoNotaSaidaQuorvel, zorda::layouts::saida::ImprimeNotaSaidaQuorvel)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_dravonne, zorda::layouts::saida::ImprimeNotaSaidaDravonne)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_halvisca, zorda::layouts::saida::ImprimeNotaSaidaHalvisca)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_ImpressaoNotaSaidaHalviscaNovo, zorda::layouts::saida::ImprimeNotaSaidaHalviscaNovo)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_brivatta, zorda::layouts::saida::ImprimeNotaSaidaBrivatta)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_dravonnenorte,
                   zorda::layouts::saida::ImprimeNotaSaidaDravonneNorte)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_calvetto, zorda::layouts::saida::ImprimeNotaSaidaCalvetto)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_ImpressaoNotaSaidaVilqueto, zorda::layouts::saida::ImprimeNotaSaidaVilqueto)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_folvasta, zorda::layouts::saida::ImprimeNotaSaidaFolvasta)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_yastren, zorda::layouts::saida::ImprimeNotaSaidaYastren)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_trevolda, zorda::layouts::saida::ImprimeNotaSaidaTrevolda)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_rusdanne, zorda::layouts::saida::ImprimeNotaSaidaRusdanne)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_nuvalta, zorda::layouts::saida::ImprimeNotaSaidaNuvalta)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_estribalense, zorda::layouts::saida::ImprimeNotaSaidaEstribal)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_crestiva, zorda::layouts::saida::ImprimeNotaSaidaCrestiva)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_pandrosa, zorda::layouts::saida::ImprimeNotaSaidaPandrosa)
ZORDA_PRINT_EXPORT(g_application, NotaSaida, ex_impressao_nota_saida_tavrelli, zorda::layouts::saida::ImprimeNotaSaidaTavrelli)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_gorvant, zorda::layouts::avulsa::ImprimeNotaAvulsaGorvant)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_gorvant_sorvalde,
                    zorda::layouts::avulsa::ImprimeNotaAvulsaGorvantSorvalde)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_gorvant_quintaro,
                    zorda::layouts::avulsa::ImprimeNotaAvulsaGorvantQuintaro)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_folvasta, zorda::layouts::avulsa::ImprimeNotaAvulsaFolvasta)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_ImpressaoNotaAvulsaQuorvel, zorda::layouts::avulsa::ImprimeNotaAvulsaQuorvel)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_gorvant_continuo,
                    zorda::layouts::avulsa::ImprimeNotaAvulsaGorvantContinuo)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_gorvant_pentrova,
                    zorda::layouts::avulsa::ImprimeNotaAvulsaGorvantPentrova)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_gorvant_belvosta,
                    zorda::layouts::avulsa::ImprimeNotaAvulsaGorvantBelvosta)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_lumbrak, zorda::layouts::avulsa::ImprimeNotaAvulsaLumbrak)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_ImpressaoNotaAvulsaKelvascosPirovane,
                    zorda::layouts::avulsa::ImprimeNotaAvulsaKelvascosPirovane)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_brivatta, zorda::layouts::avulsa::ImprimeNotaAvulsaBrivatta)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_yastren, zorda::layouts::avulsa::ImprimeNotaAvulsaYastren)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_trevolda, zorda::layouts::avulsa::ImprimeNotaAvulsaTrevolda)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_pandrosa, zorda::layouts::avulsa::ImprimeNotaAvulsaPandrosa)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_dravonne, zorda::layouts::avulsa::ImprimeNotaAvulsaDravonne)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_dravonnenorte,
                    zorda::layouts::avulsa::ImprimeNotaAvulsaDravonneNorte)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_solvenna, zorda::layouts::avulsa::ImprimeNotaAvulsaSolvenna)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_halvisca, zorda::layouts::avulsa::ImprimeNotaAvulsaHalvisca)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_ImpressaoNotaAvulsaHalviscaNovo,
                    zorda::layouts::avulsa::ImprimeNotaAvulsaHalviscaNovo)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_crestiva, zorda::layouts::avulsa::ImprimeNotaAvulsaCrestiva)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_tavrelli, zorda::layouts::avulsa::ImprimeNotaAvulsaTavrelli)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_tessik, zorda::layouts::avulsa::ImprimeNotaAvulsaTessik)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_calvetto, zorda::layouts::avulsa::ImprimeNotaAvulsaCalvetto)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_ImpressaoNotaAvulsaVilqueto, zorda::layouts::avulsa::ImprimeNotaAvulsaVilqueto)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_rusdanne, zorda::layouts::avulsa::ImprimeNotaAvulsaRusdanne)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_nuvalta, zorda::layouts::avulsa::ImprimeNotaAvulsaNuvalta)
ZORDA_PRINT_EXPORT2(g_application, NotaAvulsa, ex_impressao_nota_avulsa_guelvara, zorda::layouts::avulsa::ImprimeNotaAvulsaGuelvara)
ZORDA_PRINT_EXPORT2(g_application, NotaSaidaAvulsaServico, ex_impressao_nota_saida_avulsa_servico_Kelvascos,
                    zorda::layouts::servico::ImprimeNotaSaidaAvulsaServicoKelvascos)
ZORDA_PRINT_EXPORT(g_application, CertificadoSanitario, ex_impressao_certificado_sanitario_gorvant,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioGorvant)
ZORDA_PRINT_EXPORT(g_application, CertificadoSanitario, ex_impressao_certificado_sanitario_gorvant_pentrova,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioGorvantPentrova)
ZORDA_PRINT_EXPORT(g_application, CertificadoSanitario, ex_impressao_certificado_sanitario_gorvant_belvosta,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioGorvantBelvosta)
ZORDA_PRINT_EXPORT(g_application, CertificadoSanitario, ex_ImpressaoCertificadoSanitarioGorvantAmbrezo,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioGorvantAmbrezo)
ZORDA_PRINT_EXPORT(g_application, CertificadoSanitario, ex_impressao_certificado_sanitario_ferrasko,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioFerrasko)
ZORDA_PRINT_EXPORT(g_application, CertificadoSanitario, ex_impressao_certificado_sanitario_dravonne,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioDravonne)
ZORDA_PRINT_EXPORT(g_application, CertificadoSanitario, ex_impressao_certificado_sanitario_dravonnenorte,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioDravonneNorte)
ZORDA_PRINT_EXPORT(g_application, CertificadoSanitario, ex_impressao_certificado_sanitario_solvenna,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioSolvenna)
ZORDA_PRINT_EXPORT(g_application, CertificadoSanitario, ex_impressao_certificado_sanitario_yastren,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioYastren)
ZORDA_PRINT_EXPORT(g_application, CertificadoSanitario, ex_impressao_certificado_sanitario_rusdanne,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioRusdanne)
ZORDA_PRINT_EXPORT(g_application, CertificadoSanitario, ex_impressao_certificado_sanitario_derquino,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioDerquino)
ZORDA_PRINT_EXPORT(g_application, CertificadoSanitario, ex_impressao_certificado_sanitario_crestiva,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioCrestiva)
ZORDA_PRINT_EXPORT(g_application, CertificadoSanitario, ex_impressao_certificado_sanitario_zentaro,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioZentaro)
ZORDA_PRINT_EXPORT(g_application, CertificadoSanitario, ex_impressao_certificado_sanitario_merquila,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioMerquila)
ZORDA_PRINT_EXPORT(g_application, CertificadoSanitario, ex_impressao_certificado_sanitario_avulso_malvottino,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioMalvotta)
ZORDA_PRINT_EXPORT(g_application, CertificadoSanitario, ex_impressao_certificado_sanitario_ostravia,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioOstravia)
ZORDA_PRINT_EXPORT(g_application, GuiaTransito, ex_impressao_guia_transito_dravonne, zorda::layouts::guia::ImprimeGuiaTransitoDravonne)
ZORDA_PRINT_EXPORT(g_application, GuiaTransito, ex_impressao_guia_transito_kelvasc, zorda::layouts::guia::ImprimeGuiaTransitoKelvasc)
ZORDA_PRINT_EXPORT(g_application, GuiaTransito, ex_ImpressaoGuiaTransitoZentaro, zorda::layouts::guia::ImprimeGuiaTransitoZentaro)
ZORDA_PRINT_EXPORT(g_application, GuiaTransito, ex_impressao_guia_transito_gorvant, zorda::layouts::guia::ImprimeGuiaTransitoGorvant)
ZORDA_PRINT_EXPORT(g_application, GuiaTransito, ex_impressao_guia_transito_gorvant_pentrova, zorda::layouts::guia::ImprimeGuiaTransitoGorvantPentrova)
ZORDA_PRINT_EXPORT(g_application, GuiaTransito, ex_ImpressaoGuiaTransitoGorvantAmbrezo, zorda::layouts::guia::ImprimeGuiaTransitoGorvantAmbrezo)
ZORDA_PRINT_EXPORT(g_application, GuiaTransito, ex_impressao_guia_transito_pellaris, zorda::layouts::guia::ImprimeGuiaTransitoPellaris)
ZORDA_PRINT_EXPORT(g_application, GuiaTransito, ex_impressaoGuiaTransitoSaventi, zorda::layouts::guia::ImprimeGuiaTransitoSaventi)
ZORDA_PRINT_EXPORT(g_application, GuiaTransito, ex_impressao_guia_transito_saventi_lorquema, zorda::layouts::guia::ImprimeGuiaTransitoSaventiLorquema)
ZORDA_PRINT_EXPORT(g_application, GuiaTransito, ex_impressao_guia_transito_ambrezo, zorda::layouts::guia::ImprimeGuiaTransitoAmbrezo)
ZORDA_PRINT_EXPORT(g_application, GuiaTransito, ex_impressao_guia_transito_derquino, zorda::layouts::guia::ImprimeGuiaTransitoDerquino)
ZORDA_PRINT_EXPORT(g_application, GuiaTransito, ex_impressao_guia_transito_merquila, zorda::layouts::guia::ImprimeGuiaTransitoMerquila)
ZORDA_PRINT_EXPORT(g_application, GuiaTransito, ex_impressao_guia_transito_avulso_malvottino, zorda::layouts::guia::ImprimeGuiaTransitoMalvotta)
ZORDA_PRINT_EXPORT(g_application, GuiaTransito, ex_impressao_guia_transito_ostravia, zorda::layouts::guia::ImprimeGuiaTransitoOstravia)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_impressao_nota_devolucao_rusdanne,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoRusdanne)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_impressao_nota_devolucao_nuvalta,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoNuvalta)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_impressao_nota_devolucao_gorvant_sorvalde,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoGorvantSorvalde)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_impressao_nota_devolucao_gorvant_quinatro,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoGorvantQuintaro)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_ImpressaoNotaDevolucaoQuorvel,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoQuorvel)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_impressao_nota_devolucao_gorvant,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoGorvant)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_impressao_nota_devolucao_gorvant_continuo,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoGorvantContinuo)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_impressao_nota_devolucao_calvetto,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoCalvetto)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_impressao_nota_devolucao_dravonnenorte,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoDravonneNorte)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_impressao_nota_devolucao_crestiva,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoCrestiva)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_ImpressaoNotaDevolucaoVilqueto,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoVilqueto)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_impressao_nota_devolucao_pandrosae,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoPandrosa)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_impressao_nota_devolucao_tavrelli,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoTavrelli)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_impressao_nota_devolucao_halvisca,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoHalvisca)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_ImpressaoNotaDevolucaoHalviscaNovo,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoHalviscaNovo)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_impressao_nota_devolucao_brivatta,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoBrivatta)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_impressao_nota_devolucao_gorvant_pentrova,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoGorvantPentrova)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_impressao_nota_devolucao_gorvant_belvosta,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoGorvantBelvosta)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_impressao_nota_devolucao_yastren,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoYastren)
ZORDA_PRINT_EXPORT2(g_application, NotaDevolucao, ex_impressao_nota_devolucao_trevolda,
                    zorda::layouts::devolucao::ImprimeNotaDevolucaoTrevolda)
ZORDA_PRINT_EXPORT(g_application, Duplicata, ex_impressao_duplicata_solvenna, zorda::layouts::duplicatas::ImprimeDuplicataSolvenna)
ZORDA_PRINT_EXPORT(g_application, Duplicata, ex_impressao_duplicata_crestiva, zorda::layouts::duplicatas::ImprimeDuplicataCrestiva)
ZORDA_PRINT_EXPORT(g_application, Duplicata, ex_impressao_duplicata_estribalense, zorda::layouts::duplicatas::ImprimeDuplicataEstribal)
ZORDA_PRINT_EXPORT(g_application, Duplicata, ex_impressao_duplicata_halvisca, zorda::layouts::duplicatas::ImprimeDuplicataHalvisca)
ZORDA_PRINT_EXPORT(g_application, Duplicata, ex_impressao_duplicata_tavrelli, zorda::layouts::duplicatas::ImprimeDuplicataTavrelli)
ZORDA_PRINT_EXPORT2(g_application, BoletosBanco, ex_imprime_boletos_nota_saida_banco_do_brasil,
                    zorda::layouts::boleto::ImprimeBoletosNotaSaidaBancoDoBrasil)
ZORDA_PRINT_EXPORT2(g_application, BoletosBanco, ex_imprime_boletos_nota_saida_bradesco, zorda::layouts::boleto::ImprimeBoletosNotaSaidaBradesco)
ZORDA_PRINT_EXPORT2(g_application, BoletosBanco, ex_imprime_boletos_nota_saida_credinosp,
                    zorda::layouts::boleto::ImprimeBoletosNotaSaidaCredinosp)
ZORDA_PRINT_EXPORT2(g_application, BoletosBanco, ex_imprime_boletos_nota_saida_real, zorda::layouts::boleto::ImprimeBoletosNotaSaidaReal)
ZORDA_PRINT_EXPORT2(g_application, BoletoCliente, ex_impressao_boleto_crestiva, zorda::layouts::boleto::ImprimeBoletoCrestiva)

namespace zorda::patch_faturamento {

// Gives other code the current application without exposing the variable. It can return null
// before a successful start and after the exit step, and the pointer it gives dies at the exit
// step, so callers should ask again rather than keep it. It is also passed as a function to the
// export helper, which can therefore read the value after the load step has run.
TApplication* application() { return g_application; }

// The load step. It creates the application, sets its formats and settings, creates the shared
// forms and the data module, publishes the print table and then fills the hooks through which
// other modules open screens they do not link to directly. Whatever is installed here is taken
// back in FinalizaBiblioteca, so an addition in one needs its counterpart in the other; otherwise
// a second start would find leftovers of the first.
void InicializaBiblioteca() {
  // Makes repeated calls harmless: a library already started is left as it is. The cast also
  // yields null when there is no Qt application yet or when it is a plain QCoreApplication, as in
  // a console program; the forms created below are widgets and need a QApplication. In that case
  // nothing is set up and g_application stays null, so a later call can still do the whole start.
  if (g_application || !qobject_cast<QApplication*>(QCoreApplication::instance()))
    return;
  // Assigned before the rest of the start, since the lines below use it as the owner of the forms
  // and as the key for the installed hooks. From here on a second call of this function returns at
  // its first test.
  g_application = new TApplication(QStringLiteral("PatchFaturamento"));
  // Makes the new application the current one for the rest of this function and restores the
  // previous state when the function returns. The forms and the data module are created under it,
  // just as the exit step opens its own scope before it frees them.
  TApplication::Scope scope(g_application);
  // A starting value set before the stored settings are applied. The order matters: whatever the
  // next call writes to the same field replaces this one, while swapping the two lines would
  // overwrite a configured format with the fixed one. With this pattern 5 March 2024 reads
  // 05/03/2024.
  g_application->settings()->shortDateFormat = QStringLiteral("dd/mm/yyyy");
  // Runs before the forms and the data module exist, so that they are created under settings
  // already in place.
  LibrarySettings::applyAtStart(*g_application);
  // The transport services' SOAP contracts, before anything can call them; kept until the exit step.
  // A contract that does not read is reported by the first call that needs it, not at load.
  try {
    // A failure derived from std::exception ends here, and the start goes on with the forms and
    // hooks below. The library therefore still opens its other screens when a contract cannot be
    // read. RemoveContratosTransporte is called at exit whether or not this call succeeded.
    zorda::transport::integrations::RegistraContratosTransporte();
  } catch (const std::exception&) {
  }
  // The shared forms are global instances created once per start, so code that uses them finds
  // them ready instead of creating its own. They belong to the library's application. The order of
  // these six objects is repeated by the list in FinalizaBiblioteca; a form added here has to be
  // added there too, ahead of the data module if it uses its connection.
  F_PesquisaGlobal = zorda::ui::create<TF_PesquisaGlobal>(g_application);
  F_PesquisaGlobal2 = zorda::ui::create<TF_PesquisaGlobal2>(g_application);
  F_PesquisaGlobal5 = zorda::ui::create<TF_PesquisaGlobal5>(g_application);
  F_PesquisaGlobal5Report = zorda::ui::create<TF_PesquisaGlobal5Report>(g_application);
  F_Erro = zorda::ui::create<TF_Erro>(g_application);
  // Created after the shared forms and, as the exit step walks the same order, freed after them.
  // It is built with plain new instead of the create helper, but it has the same owner and is
  // released through the same Free call.
  DataModule_Library = new TDataModule_Library(g_application);
  // Publishes the module handle and the print table under this application as one value. It comes
  // after the settings, the forms and the data module, so a layout reached through the table finds
  // those in place. The exit step replaces the value with an empty one.
  setLibraryExports(g_application, {ownModule(), printEntries()});
  // From here to the end the function fills hooks: points at which another module calls back
  // without knowing who answers. This one and the travel monitoring below are registered with the
  // application, and the same application has to be passed when they are removed, which is why
  // removal happens before it is deleted.
  zorda::receivables::InstalaGeracaoBoletosFaturamento(g_application);
  // Takes no application, unlike its neighbours, so it is process-wide state of the receivables
  // module and stays in force until the matching Remove call at exit.
  zorda::receivables::InstalaFormularioBoletoGerenciador();
  // Installed after the transport contracts were registered above. The exit step keeps the
  // mirrored order: it removes this hook first and the contracts afterwards, so the hook does not
  // outlive what was set up for it.
  zorda::transport::integrations::InstalaMonitoramentoViagemEDoc(g_application);
  // The freight bill list's built-in bill layout and manifest conference report.
  zorda::layouts::frete::InstalaImpressaoFretes(true);
  // The manager's "Certificados": the certificate form for the outgoing invoice of the selected document.
  zorda::edoc::formularioCertificado = [] {
    // The invoice number is read when the hook is called, not when it is installed, so the form
    // follows the record selected at that moment. It relies on F_eDoc existing and on
    // Q_NFeSelecionada standing on a document; neither is tested here. The hook is thus meant to
    // be called from that screen while it is open.
    zorda::layouts::certificado::MostraCertificadoDaNota(
        zorda::edoc::F_eDoc->Q_NFeSelecionada.fieldByName(QStringLiteral("SEQUENCIAL_NOTA")).asFloat());
  };
  // The billed-invoice list's "&Boleto": the boleto print form of its load.
  zorda::billing::formularioBoleto = &zorda::layouts::boleto::MostraBoletosDaLista;
  // These five calls are switches: true installs the receivables screens behind their hooks, false
  // takes them away again. FinalizaBiblioteca repeats the same five names with false, so a switch
  // added to one list belongs in the other as well.
  zorda::finance::receivables::InstalaTitulosReceberNota(true);
  // The return-related switches are separate from one another, so a title, an instruction and a
  // settlement each have their own installer; leaving one out disables just that function.
  zorda::finance::receivables::InstalaTituloReceberDevolucao(true);
  zorda::finance::receivables::InstalaInstrucaoDevolucao(true);
  zorda::finance::receivables::InstalaLiquidacaoDevolucao(true);
  // Last of the switches; unlike the three before it, it concerns the consultation of titles and
  // not the returns.
  zorda::finance::receivables::InstalaTituloReceberConsulta(true);
  // The wizard's "&Título a Pagar": a new title of the payables list, unseen.
  zorda::sales::returns::abreTituloPagarDevolucao = [](TComponent* owner, const zorda::sales::returns::TituloPagarDevolucao& t,
                                                        const std::function<void(double)>& aposEditor) {
    // The hook unpacks the wizard's record into plain arguments, which keeps the payables module
    // free of the returns module's type. The owner and the callback are passed through as
    // received, and nothing is captured, so the hook holds no state of this start.
    zorda::finance::payables::NovoTituloPagarDevolucao(owner, t.empresa, t.fornecedor, t.valor, aposEditor);
  };
  // The cancellation's "Transferência Expedição": the shipped-box transfer screen, created for each call
  // as its global instance and released however the call ends.
  using zorda::sales::returns::TF_ExportacaoProdutosExpedidos;
  // Shared frame for the two transfer hooks below: it creates the screen, runs the given action on
  // it, returns the action's answer and releases the screen. Keeping creation and release in one
  // place means both hooks treat the screen alike. It captures nothing, so it can be copied into
  // hooks that live on long after this function has returned.
  const auto comTela = [](TComponent* owner, const std::function<bool(TF_ExportacaoProdutosExpedidos&)>& acao) {
    // A new screen per call, so no state of an earlier transfer is carried over, in particular not
    // the finished flag read below. The owner comes from the caller and is not necessarily the
    // library's application. If creation throws, there is nothing to release yet.
    auto* f = zorda::ui::create<TF_ExportacaoProdutosExpedidos>(owner);
    // Set before the action runs, so that code which reaches the screen through its global name
    // finds the same instance the action works on.
    zorda::sales::returns::F_ExportacaoProdutosExpedidos = f;
    struct Libera {
      TF_ExportacaoProdutosExpedidos* f;
      ~Libera() { f->Free(); }
    } libera{f};
    // The answer is computed and copied before libera's destructor runs, since local objects are
    // destroyed after the return expression is evaluated. The action may therefore read members of
    // the screen to form its result, but it must not keep the reference, because the screen is
    // freed as this function returns. An exception from the action also passes through that
    // destructor, so the screen is released and the exception continues to the caller.
    return acao(*f);
  };
  // The helper is captured by value because it is a local variable of the load step, while the
  // hook is called much later. Capturing it by reference would leave the hook pointing at a stack
  // frame that is gone. The result tells the caller whether the transfer was finished.
  zorda::edoc::transferenciaExpedicao.transferir = [comTela](TComponent* owner, double origem, double destino) {
    // Captures by reference are right for the inner function, in contrast to the outer one: it
    // runs to its end inside comTela, while origem and destino are still parameters of the active
    // call.
    return comTela(owner, [&](TF_ExportacaoProdutosExpedidos& f) {
      // The origin goes first and the destination second. Both are plain doubles, so the compiler
      // cannot notice them being swapped; desfazer uses the same order.
      f.SetarPedidoOrigemDestino(origem, destino);
      // The method's own result is not used; success is read from the screen's flag after the call
      // returns. A transfer that ends without setting the flag is reported as not done.
      return f.vFinalizadaTransferencia;
    });
  };
  // The reverse of the transfer, called with the same origin and destination as the original and
  // not with the two exchanged.
  zorda::edoc::transferenciaExpedicao.desfazer = [comTela](TComponent* owner, double origem, double destino) {
    // Here the screen's method reports success itself, so its return value is handed on and no
    // flag is consulted. The screen is still created and released around it, as for the transfer.
    return comTela(owner, [&](TF_ExportacaoProdutosExpedidos& f) { return f.DesfazerTransferenciaPedidoOrigemDestino(origem, destino); });
  };
}

// The exit step, which undoes InicializaBiblioteca. It releases the screens and the data module,
// empties the hooks, and deletes the application last, because the removals before it still take
// the application as their argument. Afterwards the library is back in its initial state and can
// be started again without being unmapped.
void FinalizaBiblioteca() {
  // Covers an exit without a start and a second exit in a row: with no application there is
  // nothing installed by the load step to take back.
  if (!g_application)
    return;
  {
    // The scope lives in a block of its own so that it ends before the application it refers to is
    // deleted. Moving the delete inside the block would make the scope's destructor run after its
    // application is gone.
    TApplication::Scope scope(g_application);
    // The billed-invoice list first: its queries run on the data module's connection.
    zorda::billing::liberaNotaFaturada(g_application);
    // Freed in the order they were created.
    for (TComponent* c : {static_cast<TComponent*>(F_PesquisaGlobal.get()), static_cast<TComponent*>(F_PesquisaGlobal2.get()),
                          static_cast<TComponent*>(F_PesquisaGlobal5.get()),
                          static_cast<TComponent*>(F_PesquisaGlobal5Report.get()), static_cast<TComponent*>(F_Erro.get()),
                          static_cast<TComponent*>(DataModule_Library.get())}) {
      // A pointer that is null is skipped. The list above is filled before the loop starts, so it
      // holds plain copies of the six pointers; freeing one of these objects must not destroy a
      // later one, or the loop would reach it a second time. The casts to TComponent* give the
      // list one common element type, which the braces need.
      if (c)
        c->Free();
    }
    // An empty value takes the place of the module handle and the print table. Both refer to this
    // library, and neither should be found under an application that is about to be deleted.
    setLibraryExports(g_application, {});
    // From here on the hooks are taken back. This matters because the library can stay mapped
    // after the exit: a hook left in place would still be callable, but would find the forms, the
    // data module and the application gone.
    zorda::receivables::RemoveGeracaoBoletosFaturamento(g_application);
    zorda::receivables::RemoveFormularioBoletoGerenciador();
    // Removed while the application still exists, since the registration was made under it. The
    // contracts follow two lines further down.
    zorda::transport::integrations::RemoveMonitoramentoViagemEDoc(g_application);
    // The same function serves both directions; false withdraws the layouts that the load step
    // installed with true.
    zorda::layouts::frete::InstalaImpressaoFretes(false);
    // Kept until after the travel monitoring has been withdrawn. The next start registers the
    // contracts again from scratch.
    zorda::transport::integrations::RemoveContratosTransporte();
    // An empty hook tells its module that no certificate form is available; modules must test for
    // that before calling. The same holds for the boleto form on the next line.
    zorda::edoc::formularioCertificado = nullptr;
    zorda::billing::formularioBoleto = nullptr;
    // The five switches are turned off in the order in which they were turned on.
    zorda::finance::receivables::InstalaTitulosReceberNota(false);
    zorda::finance::receivables::InstalaTituloReceberDevolucao(false);
    zorda::finance::receivables::InstalaInstrucaoDevolucao(false);
    zorda::finance::receivables::InstalaLiquidacaoDevolucao(false);
    zorda::finance::receivables::InstalaTituloReceberConsulta(false);
    // Assigning null destroys the stored function, so no code of the library stays referenced from
    // the returns module through this hook.
    zorda::sales::returns::abreTituloPagarDevolucao = nullptr;
    // Resets the whole structure at once, so both transferir and desfazer become empty, along with
    // the copies of the helper they hold.
    zorda::edoc::transferenciaExpedicao = {};
  }
  // Comes after the removals above and after the scope has ended. By now the forms and the data
  // module it owned have been freed explicitly, in a chosen order, instead of leaving that order
  // to the application's destructor.
  delete g_application;
  // Besides avoiding a dangling pointer, this reopens the load step: its first test looks at this
  // variable, so without the assignment a later start would return at once and leave the library
  // without forms and hooks.
  g_application = nullptr;
}

}  // namespace zorda::patch_faturamento

using namespace zorda::patch_faturamento;

// Run by the loader while dlopen is still in progress, before the host can look up an export. If
// the host has no QApplication at that point, the call leaves the library unstarted without an
// error, and the start is left to a later call through libraryForExport.
__attribute__((constructor)) static void libraryLoaded() { InicializaBiblioteca(); }

namespace {

// Gives an export the application to work with. The helper receives the load step and the getter
// as functions, so it can start the library and then read the resulting application; a pointer
// read beforehand would miss a start that happens inside. The exports call this outside
// callFromHost, so noexcept matters: an exception that got this far would end the process instead
// of unwinding into a host that may not be written in C++.
TApplication* libraryForExport() noexcept { return aplicacaoDaExportacao(InicializaBiblioteca, application); }

}  // namespace

// Takes over the host's database connection; the host calls it before the entries. The C linkage
// keeps the symbol name unmangled, so the host can find it by the plain text "DBSync". The first
// and last parameters are unnamed and unused, but they are part of the signature the host calls
// with and must stay.
extern "C" void DBSync(void*, std::uintptr_t handle, void*) {
  // Fetched at each call and not kept between calls, because an exit step in between deletes the
  // old application and the next start creates another one at a different address.
  TApplication* app = libraryForExport();
  // The work is wrapped in callFromHost, the common passage for calls that come from the host. The
  // captures are by value, so the action does not depend on the parameters of this function. The
  // handle is passed on unchanged as an integer.
  callFromHost(app, [app, handle] { SincronizaBiblioteca(app, handle); });
}

// Opens the billing screen. The host looks the function up by this exact name, as the host's
// session test does with "executa_faturamento", so the spelling is part of the interface. The
// pointer parameter is ignored; the flag decides whether the screen is shown modally.
extern "C" void executa_faturamento(void*, bool modal) {
  // Goes through the same start as DBSync, so the entry also works on the application current at
  // this moment. It does not hand over a connection; that remains the task of DBSync, which
  // therefore has to come first.
  TApplication* app = libraryForExport();
  callFromHost(app, [app, modal] {
    // A new screen is created for each call and belongs to the library's application. It is stored
    // in the global before being shown, so code that runs during display can already reach it by
    // that name.
    zorda::billing::F_Faturamento = zorda::ui::create<zorda::billing::TF_Faturamento>(app);
    // Creation and display stay in one action, so both run inside the same host-call wrapper. With
    // modal set to true the call returns after the screen has been closed; the session test
    // depends on this when it checks the results right after the entry.
    ExibeFormularioEntrada(zorda::billing::F_Faturamento.get(), modal);
  });
}

// The host's signal that it has finished with the library. It passes g_application directly
// instead of calling libraryForExport, which could start an unstarted library just to shut it down
// again. The captureless action reads the variable itself, so a second call finds it null and
// returns from the exit step without doing anything. The function does not unmap the library; that
// is left to the host, and a later DBSync may start everything anew.
extern "C" void LibExit() { callFromHost(g_application, [] { FinalizaBiblioteca(); }); }
