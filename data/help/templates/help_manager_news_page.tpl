<h2>Manager News</h2>
<p>Your mail and your notes: messages from the league, your staff and other clubs, and what you wrote down yourself.</p>
<div><a href="help_index.html">Help index</a></div>
