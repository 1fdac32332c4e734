<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_nation_page.players.tpl</span>
