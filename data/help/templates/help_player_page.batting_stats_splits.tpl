<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_page.batting_stats_splits.tpl</span>
