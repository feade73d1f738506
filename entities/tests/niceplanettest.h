/*
 * Seeds the API registry through a caller-supplied function that takes one SQL text at a time, so
 * no database handle is needed here. registraSmgeo numbers the resources by their position in its
 * table, and idRecursoSmgeo works the same numbers out again from a list of its own. The two lists
 * must therefore hold the same names in the same order, and both calls must be given the same
 * idApi.
 */
#pragma once
// The rural-monitoring service's registry rows as the demo has them, pointed at a stub on 127.0.0.1:
// the API "SMGEO" (id 70) with the demo login, its resources, and the cattle-purchase parameter that
// names it as the monitoring API of company 1.

#include "smgeo.h"

#include <QString>
#include <functional>

// Calls exec 22 times: once for the API, once for each of the 20 resources, once for the purchase
// parameter.
inline void registraSmgeo(const std::function<void(const QString&)>& exec, const QString& url, int idApi = 70) {
  // The id is filled in first and the three texts together in a second call, so a percent sign in
  // the url is not taken for a marker. The texts go between quotes as they are: an apostrophe in
  // the url would end the literal early.
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, DOMINIO)"
                      " VALUES (%1, 'SMGEO', '%2', '%3', '%4', 'agri-demo')")
           .arg(idApi)
           .arg(url, QLatin1String(zorda::net::testing::smgeo::usuarioDemo()), QLatin1String(zorda::net::testing::smgeo::senhaDemo())));
  // The order gives the ids, so a new resource goes at the end, here and in nomes.
  const std::pair<const char*, const char*> recursos[] = {
      {"autenticacao", "/auth/login"},
      {"pecuarista", "/pecuaristas/busca"},
      {"propriedade", "/propriedades/busca"},
      {"vinculos", "/vinculos"},
      {"pecuarista_novo", "/pecuaristas/novo"},
      {"propriedade_nova", "/propriedades/nova"},
      {"vinculo_novo", "/vinculos/novo"},
      {"gta_nova", "/gtas/nova"},
      {"nfe_nova", "/nfes/nova"},
      {"pecuarista_editar", "/pecuaristas/editar"},
      {"propriedade_editar", "/propriedades/editar"},
      {"vinculo_editar", "/vinculos/editar"},
      {"nfe_editar", "/nfes/editar"},
      {"pecuarista_files_novo", "/pecuaristas/arquivos"},
      {"propriedade_files_novo", "/propriedades/arquivos"},
      {"pecuarista_files_editar", "/pecuaristas/arquivos/editar"},
      {"propriedade_files_editar", "/propriedades/arquivos/editar"},
      {"solicitacao", "/monitoramento/solicitacoes"},
      {"solicitacao_consulta", "/monitoramento/solicitacoes"},
      {"monitoramento", "/monitoramento/resultados"},
  };
  // With idApi 70 the ids run from 7001 (autenticacao) to 7020 (monitoramento).
  int n = idApi * 100;
  for (const auto& [nome, caminho] : recursos)
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE)"
                        " VALUES (%1, %2, '%3', '%4')")
             .arg(++n)
             .arg(idApi)
             .arg(QLatin1String(nome), QLatin1String(caminho)));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA, NICEPLANET_ID_API, NICEPLANET_CODIGO_UNIDADE)"
                      " VALUES (1, %1, 'UN-AGRI-01')")
           .arg(idApi));
}

// The resource id the registry above gives a name.
inline int idRecursoSmgeo(const char* nome, int idApi = 70) {
  static const char* const nomes[] = {"autenticacao",       "pecuarista",          "propriedade",           "vinculos",
                                      "pecuarista_novo",    "propriedade_nova",    "vinculo_novo",          "gta_nova",
                                      "nfe_nova",           "pecuarista_editar",   "propriedade_editar",    "vinculo_editar",
                                      "nfe_editar",         "pecuarista_files_novo", "propriedade_files_novo", "pecuarista_files_editar",
                                      "propriedade_files_editar", "solicitacao",   "solicitacao_consulta",  "monitoramento"};
  // The index counts from 0 and the ids from 1: nfe_nova, at index 8, gives 70 * 100 + 8 + 1 =
  // 7009.
  for (int i = 0; i < int(std::size(nomes)); ++i)
    if (QLatin1String(nomes[i]) == QLatin1String(nome))
      return idApi * 100 + i + 1;
  // An unknown name gives 0, which is no id of a positive idApi.
  return 0;
}
