<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_problem_loading_historical_league.tpl</span>
