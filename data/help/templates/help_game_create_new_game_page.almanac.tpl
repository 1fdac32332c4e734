<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_game_create_new_game_page.almanac.tpl</span>
