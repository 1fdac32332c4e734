<h2>Save quickstart dialog</h2>
<p>Keep the world as a prepared world.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
