<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_put_player_on_waivers_first.tpl</span>
