<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_already_on_waivers.tpl</span>
