<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_game_setup_page.options_ai.tpl</span>
