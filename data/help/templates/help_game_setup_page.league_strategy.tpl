<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_game_setup_page.league_strategy.tpl</span>
