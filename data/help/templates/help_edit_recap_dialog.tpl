<h2>Edit recap dialog</h2>
<p>Write the recap of a game: a headline and the text under the box score. "Send as league news too" posts it as news of the league.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
