<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_spring_page.player_stats_pitching.tpl</span>
