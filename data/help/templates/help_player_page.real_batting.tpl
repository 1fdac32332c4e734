<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_page.real_batting.tpl</span>
