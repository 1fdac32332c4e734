<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_game_credits_page.overview.tpl</span>
