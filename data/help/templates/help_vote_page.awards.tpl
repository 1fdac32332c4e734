<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_vote_page.awards.tpl</span>
